// SPDX-License-Identifier: GPL-3.0-or-later
// pesolab-cli as built, fed what a user or a broken pipeline may give it:
// binary garbage, NUL bytes, invalid UTF-8, huge lines, nothing at all, an
// output that cannot be written. It must end by itself, with the documented
// exit code and a clear message, never by a signal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_contract.h"
#include "tests/reliability/child_process.h"

namespace pesolab::reliability {
namespace {

// pesolab-cli as ctest starts the tests: behind the emulator of a cross build.
ChildResult RunCli(const std::vector<std::string>& args, const std::string& input,
                   StandardOutput output, StandardInput inputKind = StandardInput::kFile,
                   int stopSignal = 0, std::chrono::seconds timeLimit = std::chrono::seconds(60)) {
  std::istringstream emulatorWords(PESOLAB_CLI_EMULATOR);
  std::vector<std::string> command;
  for (std::string word; emulatorWords >> word;) {
    command.push_back(word);
  }
  if (command.empty()) {
    return RunChild(PESOLAB_CLI_PATH, args, input, output, inputKind, stopSignal, timeLimit);
  }
  command.push_back(PESOLAB_CLI_PATH);
  command.insert(command.end(), args.begin(), args.end());
  const std::string emulator = command.front();
  command.erase(command.begin());
  return RunChild(emulator, command, input, output, inputKind, stopSignal, timeLimit);
}

// g++ says so with a macro, clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kUnderAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

const std::string kMegabyte(1 << 20, 'H');

struct CliCase {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  StandardOutput output;
  int exitCode;
  std::vector<std::string> errHas;  // each must appear on the error stream
  std::vector<std::string> outHas;  // each must appear on standard output
  bool errEmpty = false;
  StandardInput inputKind = StandardInput::kFile;

  friend void PrintTo(const CliCase& c, std::ostream* out) { *out << c.name; }
};

const std::vector<CliCase>& Cases() {
  static const std::vector<CliCase> cases = {
      {"keys, binary garbage",
       {"keys"},
       std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xd8\xff\0", 20),
       StandardOutput::kCaptured,
       kExitBadInput,
       {"linha 1", "UTF-8"},
       {}},
      {"keys, a NUL byte in a key's name",
       {"keys"},
       std::string("H\nO\0\n", 5),
       StandardOutput::kCaptured,
       kExitBadInput,
       {"linha 2", "tecla desconhecida"},
       {"key \"H\"\ndisplay \"H\"\n"}},
      {"keys, invalid UTF-8 in an answer",
       {"keys"},
       "C\nmg < >  mmol\nanswer: 1\xe9\n",
       StandardOutput::kCaptured,
       kExitBadInput,
       {"linha 3", "UTF-8"},
       {"ask \"Pesolab-1.1\""}},
      {"keys, a line of a megabyte",
       {"keys"},
       "H\n" + kMegabyte + "\nO\n",
       StandardOutput::kCaptured,
       kExitBadInput,
       {"linha 2", "4096 bytes"},
       {"key \"H\"\n"}},
      {"keys, a megabyte without any line end",
       {"keys"},
       kMegabyte,
       StandardOutput::kCaptured,
       kExitBadInput,
       {"linha 1", "4096 bytes"},
       {}},
      {"keys, an empty standard input",
       {"keys"},
       "",
       StandardOutput::kCaptured,
       kExitOk,
       {},
       {},
       true},
      {"keys, control characters in an answer are a number that fails",
       {"keys"},
       "C\nmg < >  mmol\nanswer: 1\t5\x01\n",
       StandardOutput::kCaptured,
       kExitOk,
       {},
       {"error \"Entre com valores numéricos.\"\n"},
       true},
      {"keys, an answer pasted longer than 13 characters is refused",
       {"keys"},
       "C\nmg < >  mmol\nanswer: 12345678901234\n",
       StandardOutput::kCaptured,
       kExitOk,
       {},
       {"answer \"12345678901234\"\nerror \"Entre com valores numéricos.\"\n"},
       true},
      {"keys, an answer beyond Latin-1 is a number that fails",
       {"keys"},
       "C\nmg < >  mmol\nanswer: 5\xe2\x82\xac\n",
       StandardOutput::kCaptured,
       kExitOk,
       {},
       {"answer \"5?\"\nerror \"Entre com valores numéricos.\"\n"},
       true},
      {"keys, standard output closed",
       {"keys"},
       "H\n2\nO\nMassa Molar\n",
       StandardOutput::kClosed,
       kExitBadInput,
       {},
       {}},
      {"keys, standard output a broken pipe",
       {"keys"},
       "H\n2\nO\nMassa Molar\n",
       StandardOutput::kBrokenPipe,
       kExitBadInput,
       {},
       {}},
      {"keys, standard output full",
       {"keys"},
       "H\n2\nO\nMassa Molar\n",
       StandardOutput::kFull,
       kExitBadInput,
       {},
       {}},
      {"mass, standard output closed",
       {"mass", "H2O"},
       "",
       StandardOutput::kClosed,
       kExitBadInput,
       {},
       {}},
      {"mass, standard output full",
       {"mass", "H2O"},
       "",
       StandardOutput::kFull,
       kExitBadInput,
       {},
       {}},
      {"mass, a formula with invalid UTF-8",
       {"mass", "H2\xff"},
       "",
       StandardOutput::kCaptured,
       kExitBadInput,
       {"3"},
       {}},
      {"mass, a formula with a control character",
       {"mass", "H\x01O"},
       "",
       StandardOutput::kCaptured,
       kExitBadInput,
       {"2"},
       {}},
      {"mg-to-mmol, an amount beyond Latin-1 is a number that fails",
       {"mg-to-mmol", "H2O", "5\xe2\x82\xac"},
       "",
       StandardOutput::kCaptured,
       kExitRefused,
       {"Entre com valores numéricos."},
       {}},
      {"mass batch, an empty standard input",
       {"mass", "-"},
       "",
       StandardOutput::kCaptured,
       kExitOk,
       {},
       {},
       true},
      {"mass batch, standard input a directory",
       {"mass", "-"},
       "",
       StandardOutput::kCaptured,
       kExitBadInput,
       {"não foi possível ler a entrada padrão"},
       {},
       false,
       StandardInput::kDirectory},
      {"keys, standard input a directory",
       {"keys"},
       "",
       StandardOutput::kCaptured,
       kExitBadInput,
       {"não foi possível ler a entrada padrão"},
       {},
       false,
       StandardInput::kDirectory},
      {"mass batch, standard input closed",
       {"mass", "-"},
       "",
       StandardOutput::kCaptured,
       kExitBadInput,
       {"não foi possível ler a entrada padrão"},
       {},
       false,
       StandardInput::kClosed},
      {"mass batch, a non-blocking pipe whose writer comes late",
       {"mass", "-"},
       "H2O\nCO2\n",
       StandardOutput::kCaptured,
       kExitOk,
       {},
       {"18.0148000000 g/mol\n44.0090000000 g/mol\n"},
       true,
       StandardInput::kLateNonBlocking},
      {"keys, a non-blocking pipe whose writer comes late",
       {"keys"},
       "H\nO\n",
       StandardOutput::kCaptured,
       kExitOk,
       {},
       {"display \"HO\"\n"},
       true,
       StandardInput::kLateNonBlocking},
      {"keys, an unknown key with a terminal's escape and bell",
       {"keys"},
       "H\n\x1b]0;pwned\x07\n",
       StandardOutput::kCaptured,
       kExitBadInput,
       {"tecla desconhecida: \"\\x1b]0;pwned\\x07\"\n"},
       {}},
      {"mass, a bidi override and a C1 control in the formula are named",
       {"mass", "H\xe2\x80\xaeO\xc2\x9b"},
       "",
       StandardOutput::kCaptured,
       kExitBadInput,
       {"<U+202E>", "  H<U+202E>O<U+009B>\n   ^\n"},
       {}},
      {"mass batch, standard input the file standard output writes",
       {"mass", "-"},
       "H2O\n",
       StandardOutput::kCaptured,
       kExitBadInput,
       {"a entrada padrão é o mesmo arquivo que a saída padrão"},
       {},
       false,
       StandardInput::kSameAsOutput},
      {"keys, standard input the file standard output writes",
       {"keys"},
       "H\n",
       StandardOutput::kCaptured,
       kExitBadInput,
       {"a entrada padrão é o mesmo arquivo que a saída padrão"},
       {},
       false,
       StandardInput::kSameAsOutput},
      {"no arguments at all", {}, "", StandardOutput::kCaptured, kExitBadInput, {"--help"}, {}},
      {"an unknown command",
       {"\xff\xfe"},
       "",
       StandardOutput::kCaptured,
       kExitBadInput,
       {"--help"},
       {}},
  };
  return cases;
}

class CliBadInput : public ::testing::TestWithParam<CliCase> {};

TEST_P(CliBadInput, EndsCleanlyWithItsExitCodeAndMessage) {
  const CliCase& c = GetParam();
  const ChildResult result = RunCli(c.args, c.input, c.output, c.inputKind);
  ASSERT_FALSE(result.timedOut) << "pesolab-cli did not end";
  ASSERT_TRUE(result.exited) << "pesolab-cli ended by signal " << result.signal << "\n"
                             << result.err;
  EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
  if (c.errEmpty) {
    EXPECT_EQ(result.err, "");
  }
  if (c.exitCode != kExitOk) {
    EXPECT_NE(result.err, "") << "a failure is told on the error stream";
    EXPECT_EQ(result.err.back(), '\n') << "the message ends its line";
  }
  for (const std::string& part : c.errHas) {
    EXPECT_NE(result.err.find(part), std::string::npos) << "missing \"" << part << "\" in\n"
                                                        << result.err;
  }
  for (const std::string& part : c.outHas) {
    EXPECT_NE(result.out.find(part), std::string::npos) << "missing \"" << part << "\" in\n"
                                                        << result.out.substr(0, 2000);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CliBadInput, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<CliCase>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p != '\0'; ++p) {
                             const char c = *p;
                             const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                                (c >= '0' && c <= '9');
                             if (alnum) {
                               name += c;
                             } else if (!name.empty() && name.back() != '_') {
                               name += '_';
                             }
                           }
                           return name;
                         });

// One case a line, whatever the lines hold: the batch answers each in order.
TEST(CliBatch, AnswersEveryGarbageLineInItsPlace) {
  const std::string input = std::string("H2O\n\xff\xfe\nC\0H\n", 11) + kMegabyte + "\nCO2\n\n";
  const ChildResult result = RunCli({"mass", "-"}, input, StandardOutput::kCaptured);
  ASSERT_TRUE(result.exited);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < result.out.size()) {
    const std::size_t end = result.out.find('\n', start);
    lines.push_back(result.out.substr(start, end - start));
    start = end + 1;
  }
  ASSERT_GE(lines.size(), 5u) << result.out.substr(0, 2000);
  EXPECT_EQ(lines[0], "18.0148000000 g/mol");
  EXPECT_NE(lines[1], "");
  EXPECT_NE(lines[2], "");
  EXPECT_LT(lines[3].size(), 4096u) << "a huge case is answered with a short message";
  EXPECT_EQ(lines[4], "44.0090000000 g/mol");
  EXPECT_EQ(result.out.back(), '\n');
}

// Stopped with SIGINT, SIGTERM or SIGHUP, the batch leaves whole lines only
// and ends as the signal ends a program.
TEST(CliStopSignals, LeaveWholeLinesAndTheSignalsStatus) {
  if (std::string(PESOLAB_CLI_EMULATOR) != "") {
    GTEST_SKIP() << "the signal would go to the emulator";
  }
  std::string input;
  for (int i = 0; i < 100000; ++i) {
    input += "H2O\n";
  }
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    const ChildResult result =
        RunChild(PESOLAB_CLI_PATH, {"--jobs", "2", "mass", "-"}, input, StandardOutput::kCaptured,
                 StandardInput::kStoppedPipe, signal);
    EXPECT_FALSE(result.exited) << signal << ": " << result.err;
    EXPECT_EQ(result.signal, signal);
    ASSERT_FALSE(result.out.empty()) << signal;
    EXPECT_EQ(result.out.back(), '\n') << signal;
    EXPECT_EQ(result.out.size() % 20, 0u) << signal;  // "18.0148000000 g/mol\n"
  }
}

// On a terminal, or with --line-buffered, each answer is out before the next
// line comes in: a person (or a program) gets it without ending the input.
TEST(CliEachLine, AnswersBeforeTheInputEnds) {
  if (std::string(PESOLAB_CLI_EMULATOR) != "") {
    GTEST_SKIP() << "the signal would go to the emulator";
  }
  const struct {
    std::vector<std::string> args;
    StandardOutput output;
    std::string shown;
  } cases[] = {
      {{"--line-buffered", "mass", "-"},
       StandardOutput::kCaptured,
       "18.0148000000 g/mol\n44.0090000000 g/mol\n"},
      {{"mass", "-"}, StandardOutput::kTerminal, "18.0148000000 g/mol\r\n44.0090000000 g/mol\r\n"},
      {{"keys"}, StandardOutput::kTerminal, "key \"H\"\r\ndisplay \"H\"\r\n"},
  };
  // A build root without /dev/pts has no terminal to give the program.
  const int probe = posix_openpt(O_RDWR | O_NOCTTY);
  const bool terminals = probe >= 0;
  if (terminals) {
    close(probe);
  }
  for (const auto& c : cases) {
    if (c.output == StandardOutput::kTerminal && !terminals) {
      continue;
    }
    const std::string input = c.args.back() == "keys" ? "H\n" : "H2O\nCO2\n";
    const ChildResult result =
        RunChild(PESOLAB_CLI_PATH, c.args, input, c.output, StandardInput::kStoppedPipe, SIGTERM);
    EXPECT_EQ(result.signal, SIGTERM) << c.args.front();
    EXPECT_EQ(result.out, c.shown) << c.args.front();
  }
}

// Worker threads the system will not make: the batch is worked out by those
// it got, or by the calling thread, with the same lines out.
class CliThreadLimits : public ::testing::Test {
 protected:
  void SetUp() override {
    if (kUnderAddressSanitizer) {
      GTEST_SKIP() << "AddressSanitizer neither takes LD_PRELOAD first nor a small address space";
    }
    if (std::string(PESOLAB_CLI_EMULATOR) != "") {
      GTEST_SKIP() << "the limits would be the emulator's";
    }
    for (int i = 0; i < 3000; ++i) {
      input_ += i % 3 == 0 ? "H2O\n" : (i % 3 == 1 ? "C6H12O6\n" : "Xe\n");
    }
    expected_ = RunCli({"--jobs", "1", "mass", "-"}, input_, StandardOutput::kCaptured).out;
    ASSERT_FALSE(expected_.empty());
  }

  void ExpectSameBatch(const std::string& program, const std::vector<std::string>& args) {
    const ChildResult result = RunChild(program, args, input_, StandardOutput::kCaptured);
    ASSERT_TRUE(result.exited) << "ended by signal " << result.signal << "\n" << result.err;
    EXPECT_EQ(result.exitCode, kExitBadInput) << result.err;  // the "Xe" lines
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, expected_);
  }

  std::string input_;
  std::string expected_;
};

TEST_F(CliThreadLimits, FewerThreadsThanAskedForOrNoneAtAll) {
  for (const char* allowed : {"0", "2"}) {
    ExpectSameBatch("/usr/bin/env", {"LD_PRELOAD=" PESOLAB_FAILING_THREAD_START,
                                     std::string("PESOLAB_THREADS_ALLOWED=") + allowed,
                                     PESOLAB_CLI_PATH, "--jobs", "8", "mass", "-"});
  }
}

TEST_F(CliThreadLimits, EightWorkersFitInASmallAddressSpace) {
  ExpectSameBatch("/bin/sh", {"-c", "ulimit -v 60000 && exec \"$0\" \"$@\"", PESOLAB_CLI_PATH,
                              "--jobs", "8", "mass", "-"});
}

}  // namespace
}  // namespace pesolab::reliability

namespace pesolab::reliability {
namespace {

// Every command that reads its cases from standard input, with a line it
// answers. A command added to the driver's table without a line here fails
// BatchCommandsTest.EveryCommandHasALine and so gets the hostile cases below.
struct BatchCommand {
  std::string_view name;
  std::string line;

  friend void PrintTo(const BatchCommand& c, std::ostream* out) { *out << c.name; }
};
const BatchCommand kBatchCommands[] = {
    {"mass", "H2O"},
    {"mg-to-mmol", "H2O 5"},
    {"mmol-to-mg", "H2O 5"},
    {"composition", "C6H12O6"},
    {"solution", "NaCl 0.1 250"},
    {"dilution", "1 10 0.1 ?"},
    {"empirical", "C=40 H=6.7 O=53.3"},
    {"reaction", "H2 + O2 -> H2O\tH2=4g"},
};

TEST(BatchCommandsTest, EveryCommandHasALine) {
  for (const FormulaCommandRow& row : kFormulaCommands) {
    EXPECT_TRUE(std::any_of(std::begin(kBatchCommands), std::end(kBatchCommands),
                            [&](const BatchCommand& c) { return c.name == row.name; }))
        << row.name;
  }
}

std::string Lines(const std::string& line, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    text += line + "\n";
  }
  return text;
}

// What the hostile cases check of a run that must end by itself with exit
// code 2 and a message naming the trouble.
void ExpectEndsWithBadInput(const ChildResult& result, std::string_view message,
                            std::string_view what) {
  ASSERT_FALSE(result.timedOut) << what << ": did not end";
  ASSERT_TRUE(result.exited) << what << ": ended by signal " << result.signal;
  EXPECT_EQ(result.exitCode, kExitBadInput) << what << "\n" << result.err;
  EXPECT_NE(result.err.find(message), std::string::npos) << what << "\n" << result.err;
  EXPECT_TRUE(result.out.empty() || result.out.back() == '\n') << what << ": a cut line";
}

class HostileBatch : public ::testing::TestWithParam<BatchCommand> {
 protected:
  bool Emulated() const { return std::string(PESOLAB_CLI_EMULATOR) != ""; }
  std::vector<std::string> Args() const { return {std::string(GetParam().name), "-"}; }
};

// An input that cannot be read is told once, and never read as lines.
TEST_P(HostileBatch, UnreadableOrClosedInput) {
  for (const StandardInput input : {StandardInput::kDirectory, StandardInput::kClosed}) {
    const ChildResult result =
        RunCli(Args(), "", StandardOutput::kCaptured, input, 0, std::chrono::seconds(5));
    ExpectEndsWithBadInput(result, "não foi possível ler a entrada padrão", "unreadable");
    EXPECT_EQ(result.out, "");
  }
}

// A read that fails part way: the lines before it are answered, then it is told.
TEST_P(HostileBatch, ReadFailingMidStream) {
  if (kUnderAddressSanitizer || Emulated()) {
    GTEST_SKIP() << "the failing read is loaded with LD_PRELOAD";
  }
  const std::string line = GetParam().line + "\n";
  const ChildResult result =
      RunChild("/usr/bin/env",
               {"LD_PRELOAD=" PESOLAB_FAILING_READ, "PESOLAB_READ_FAILS_AFTER=3000",
                PESOLAB_CLI_PATH, "--jobs", "2", std::string(GetParam().name), "-"},
               Lines(GetParam().line, 2000), StandardOutput::kCaptured, StandardInput::kFile, 0,
               std::chrono::seconds(5));
  ExpectEndsWithBadInput(result, "erro de entrada e saída", "EIO");
  EXPECT_EQ(static_cast<std::size_t>(std::count(result.out.begin(), result.out.end(), '\n')),
            3000 / line.size());
}

// An output that cannot take the answers ends the batch by itself, while its
// input stays open (as "yes | pesolab-cli ... > /dev/full" does): a batch
// that went on reading would wait for more input until the time limit.
TEST_P(HostileBatch, OutputThatCannotBeWritten) {
  for (const StandardOutput output :
       {StandardOutput::kFull, StandardOutput::kBrokenPipe, StandardOutput::kClosed}) {
    const ChildResult result = RunCli(Args(), Lines(GetParam().line, 20000), output,
                                      StandardInput::kHeldPipe, 0, std::chrono::seconds(20));
    ExpectEndsWithBadInput(result, "não foi possível escrever a saída", "output");
  }
}

// A stop ends the program though its reader has stopped reading.
TEST_P(HostileBatch, StopWhileTheReaderStalls) {
  if (Emulated()) {
    GTEST_SKIP() << "the signal would go to the emulator";
  }
  const ChildResult result = RunChild(PESOLAB_CLI_PATH, Args(), Lines(GetParam().line, 100000),
                                      StandardOutput::kStalledPipe, StandardInput::kFile, SIGTERM,
                                      std::chrono::seconds(5));
  ASSERT_FALSE(result.timedOut) << "a stop waited for the reader";
  EXPECT_EQ(result.signal, SIGTERM) << result.err;
}

// A blank line is an empty case: one bad-input line for each, in its place.
TEST_P(HostileBatch, BlankLines) {
  const ChildResult result =
      RunCli(Args(), " \n\t\n\xc2\xa0\n\n" + GetParam().line + "\n", StandardOutput::kCaptured);
  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.exitCode, kExitBadInput);
  std::istringstream lines(result.out);
  std::vector<std::string> out;
  for (std::string text; std::getline(lines, text);) {
    out.push_back(text);
  }
  ASSERT_EQ(out.size(), 5u) << result.out;
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(out[i], out[0]) << i;
    EXPECT_EQ(out[i].find(" g/mol"), std::string::npos) << out[i];
  }
  EXPECT_NE(out[4], out[0]);
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, HostileBatch, ::testing::ValuesIn(kBatchCommands),
                         [](const ::testing::TestParamInfo<BatchCommand>& info) {
                           std::string name(info.param.name);
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace pesolab::reliability
