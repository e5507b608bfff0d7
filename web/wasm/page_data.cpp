// SPDX-License-Identifier: GPL-3.0-or-later
// The data the page builds its windows from before its core has loaded: the
// windows' layouts, the display's menu, the distributor's texts as the
// desktop program reads them and the lab's texts, made at build time by the
// same code the core runs, as a script that sets window.pesolabPageData.
//   page-data TEXTS_FILE BROWSERS OUTPUT.js
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "text/json_string.h"
#include "web/core/lab_json.h"
#include "web/core/layout_json.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: page-data TEXTS_FILE BROWSERS OUTPUT.js\n";
    return 2;
  }
  std::ifstream texts(argv[1], std::ios::binary);
  if (!texts) {
    std::cerr << "page-data: cannot read " << argv[1] << '\n';
    return 1;
  }
  const std::string content{std::istreambuf_iterator<char>(texts), {}};
  std::string browsers;
  pesolab::AppendJsonString(browsers, argv[2]);
  std::ofstream out(argv[3], std::ios::binary);
  out << "window.pesolabPageData = {\"layout\":" << pesolab::WindowLayoutsJson()
      << ",\n\"texts\":" << pesolab::DistributorTextsJson(content)
      << ",\n\"menu\":" << pesolab::DisplayMenuJson() << ",\n\"lab\":" << pesolab::LabFormJson()
      << ",\n\"browsers\":" << browsers << "};\n";
  out.close();
  if (!out) {
    std::cerr << "page-data: cannot write " << argv[3] << '\n';
    return 1;
  }
  return 0;
}
