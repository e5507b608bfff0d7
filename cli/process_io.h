// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own standard input, output and error, streams made only
// when a command asks for them.
#pragma once

#include <istream>
#include <optional>
#include <ostream>

#include "cli/cli_io.h"
#include "cli/fd_stream.h"

namespace pesolab {

class ProcessIo : public CliIo {
 public:
  ProcessIo() = default;
  ProcessIo(const ProcessIo&) = delete;
  ProcessIo& operator=(const ProcessIo&) = delete;
  ~ProcessIo() override;

  std::istream& In() override;
  std::ostream& Out() override;
  std::ostream& Err() override;
  bool WriteOut(std::string_view text) override;
  void WriteErr(std::string_view text) override;
  bool InputIsOutput() const override;
  bool OutputIsTerminal() const override;

 private:
  struct Input {
    explicit Input(int fd) : buffer(fd), stream(&buffer) {}
    FdInputBuffer buffer;
    std::istream stream;
  };
  struct Output {
    explicit Output(int fd) : buffer(fd), stream(&buffer) {}
    FdOutputBuffer buffer;
    std::ostream stream;
  };

  std::optional<Input> in_;
  std::optional<Output> out_;
  std::optional<Output> err_;
};

}  // namespace pesolab
