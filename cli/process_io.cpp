// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/process_io.h"

#include <sys/stat.h>
#include <unistd.h>

namespace pesolab {

ProcessIo::~ProcessIo() {
  if (out_) {
    out_->stream.flush();
  }
  if (err_) {
    err_->stream.flush();
  }
}

std::istream& ProcessIo::In() {
  if (!in_) {
    in_.emplace(STDIN_FILENO);
  }
  return in_->stream;
}

std::ostream& ProcessIo::Out() {
  if (!out_) {
    out_.emplace(STDOUT_FILENO);
  }
  return out_->stream;
}

std::ostream& ProcessIo::Err() {
  if (!err_) {
    err_.emplace(STDERR_FILENO);
    err_->stream.setf(std::ios::unitbuf);  // each message as it is written
  }
  return err_->stream;
}

bool ProcessIo::WriteOut(std::string_view text) {
  return WriteAll(STDOUT_FILENO, text.data(), text.size());
}

void ProcessIo::WriteErr(std::string_view text) {
  WriteAll(STDERR_FILENO, text.data(), text.size());
}

bool ProcessIo::InputIsOutput() const {
#if defined(_WIN32)
  return false;  // no inode numbers there to tell two files apart
#else
  struct stat in {};
  struct stat out {};
  if (fstat(STDIN_FILENO, &in) != 0 || fstat(STDOUT_FILENO, &out) != 0) {
    return false;
  }
  return S_ISREG(in.st_mode) && S_ISREG(out.st_mode) && in.st_dev == out.st_dev &&
         in.st_ino == out.st_ino;
#endif
}

bool ProcessIo::OutputIsTerminal() const {
  return isatty(STDOUT_FILENO) == 1;
}

}  // namespace pesolab
