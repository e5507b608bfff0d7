// SPDX-License-Identifier: GPL-3.0-or-later
// Where pesolab-cli reads and writes. The streams are for the commands that
// read standard input; the plain writes let a single formula run without
// setting up any stream, which costs more than the formula itself.
#pragma once

#include <istream>
#include <ostream>
#include <string_view>

namespace pesolab {

class CliIo {
 public:
  virtual ~CliIo() = default;

  virtual std::istream& In() = 0;
  virtual std::ostream& Out() = 0;
  virtual std::ostream& Err() = 0;

  // Whole texts to standard output (false when it cannot be written) and to
  // standard error.
  virtual bool WriteOut(std::string_view text) = 0;
  virtual void WriteErr(std::string_view text) = 0;

  // Standard input and output are the same regular file (as in "< f >> f"):
  // a command reading its input would read back what it writes, without end.
  virtual bool InputIsOutput() const { return false; }
  // Standard output is a terminal: a person reads each answer as it comes.
  virtual bool OutputIsTerminal() const { return false; }
};

// Over streams the caller owns: tests, and anyone driving the program in-process.
class StreamCliIo : public CliIo {
 public:
  StreamCliIo(std::istream& in, std::ostream& out, std::ostream& err)
      : in_(in), out_(out), err_(err) {}

  std::istream& In() override { return in_; }
  std::ostream& Out() override { return out_; }
  std::ostream& Err() override { return err_; }
  bool WriteOut(std::string_view text) override {
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    out_.flush();
    return static_cast<bool>(out_);
  }
  void WriteErr(std::string_view text) override {
    err_.write(text.data(), static_cast<std::streamsize>(text.size()));
  }

 private:
  std::istream& in_;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace pesolab
