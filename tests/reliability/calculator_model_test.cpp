// SPDX-License-Identifier: GPL-3.0-or-later
// Random walks over the calculator's keys, checked after every key against a
// small model of the formula and the result keys. Each walk is seeded; a
// failure prints the seed and the keys pressed (as a key script, answers
// included) so it can be replayed.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_state.h"
#include "calc/calculator.h"
#include "calc/key_table.h"
#include "numbers/extended.h"
#include "numbers/number_text.h"
#include "numbers/real48.h"
#include "tests/support/recording_platform.h"
#include "tests/support/to_double.h"
#include "text/latin1.h"
#include "text/latin1_literal.h"

namespace pesolab::reliability {
namespace {

constexpr std::size_t kDisplayMax = 255;
constexpr std::size_t kCountMax = 13;
constexpr std::size_t kAmountTextMax = 13;
constexpr std::size_t kShownMax = 13;
// Six style and mark combinations take turns over the walks, so each gets 500 of the 3000, with
// 200 keys at most in a walk.
constexpr int kWalks = 3000;
constexpr int kKeysPerWalk = 200;
// A shown number keeps at least 8 significant digits of a positive value.
constexpr double kShownRelativeError = 2e-7;

// The limits, written here independently of the calculator's own constants.
const Extended kMolarMassLimit = ExtendedFromFloat32Bits(0x497423F0u);                // 999999
// An amount equal to this floor is refused too, since the check uses less-or-equal.
constexpr Extended kAmountFloor = ExtendedFromBits(0x3FF5, 0x83126E978D4FDF3BULL);    // ~0.001
constexpr Extended kMmolToMgLimit = ExtendedFromBits(0x4008, 0xF9FFEF9DB22D0E56ULL);  // ~999.999

// These texts are Latin-1 bytes. TakeEvents converts each box text back from UTF-8 to Latin-1, so
// the two can be compared byte for byte.
constexpr std::string_view kPickElementFirst = "Clíque no símbolo do elemento."_latin1;
constexpr std::string_view kInvalidValues = "ERRO - Valores Inválidos !"_latin1;
constexpr std::string_view kBlankCountIsOne =
    "Valores em branco ou zero serão considerados como 1 !"_latin1;
constexpr std::string_view kNoteResult = "Anote o resultado e clique OK."_latin1;
constexpr std::string_view kEnterFormulaFirst = "Introduza a fórmula primeiro!"_latin1;
constexpr std::string_view kEnterNumbers = "Entre com valores numéricos."_latin1;
constexpr std::string_view kNoteMolarMass = "Anote a massa molar e clique OK."_latin1;
constexpr std::string_view kFault = "Floating point overflow.";

struct ConversionKey {
  std::string_view prompt;
  // Compared with the committed mass alone, and the mass must be strictly below it. The element
  // still pending is not counted.
  Extended formulaMassLimit;
  bool divides;  // mg to mmol divides the amount by the molar mass
  std::string_view unit;
  std::string_view noteResult;
};
const ConversionKey kMgToMmol{"Entre com a massa, em miligramas. "_latin1, kMolarMassLimit, true,
                              " mmol", "Anote a quantidade de matéria e clique OK."_latin1};
const ConversionKey kMmolToMg{"Entre com a quantidade de matéria, em mmols. "_latin1,
                              kMmolToMgLimit, false, " mg",
                              "Anote a massa em miligramas e clique OK."_latin1};

// ---- the model of the formula keyed so far --------------------------------

struct FormulaModel {
  // Keying H, 2, O with masses rounded to 1 and 16 goes: H makes pending 1; 2 makes digits "2"; O
  // moves 2 x 1 into committed, makes pending 16 and empties digits. The display is then "H2O",
  // and CommittedMass gives 16 x 1 + 2 = 18.
  std::string display;
  Real48 committed;    // FormulaMass
  Real48 pending;      // ElementMass
  // Kept as typed, so leading zeros stay and count towards the 13 characters. Both "" and "00"
  // have the value zero and are therefore taken as 1.
  std::string digits;  // CountText
};

// Blank text is answered with a default Real48 instead of being parsed, which lets callers use one
// IsZero test for both a blank count and a typed zero.
Real48 CountOf(std::string_view digits) {
  return digits.empty() ? Real48{} : Real48::Store(TextToReal(digits, '.'));
}

bool IsZero(const Real48& value) {
  return ExtendedIsZero(value.Load());
}

// FormulaMass once the pending element is committed (a blank or zero count is 1).
Real48 CommittedMass(const FormulaModel& model) {
  Real48 count = CountOf(model.digits);
  if (IsZero(count)) {
    count = Real48::Store(ExtendedFromInt64(1));
  }
  // The product is rounded to a Real48 before the addition, and the sum is rounded again. Doing
  // both steps in Extended with a single rounding could differ in the last bit, and the states are
  // compared for exact equality.
  const Real48 term = Real48::Store(ExtendedMul(model.pending.Load(), count.Load()));
  return Real48::Store(ExtendedAdd(term.Load(), model.committed.Load()));
}

// The state the model expects: the formula fields from the model, the rest as given.
CalcState WithFormula(CalcState state, const FormulaModel& model) {
  // The state came in by value, so the caller's copy from before the key stays intact. Fields not
  // set here, such as the conversion ones, must come out of the key unchanged for the comparison
  // to hold.
  state.FormulaMass = model.committed;
  state.ElementMass = model.pending;
  state.CountText.Assign(model.digits);
  state.AtomCount = CountOf(model.digits);
  state.TermMass = Real48{};
  return state;
}

// Makes overflow an ordinary outcome the model can predict. An exception from Store would
// otherwise leave the test instead of being compared with the calculator's fault.
std::optional<Real48> StoreOrOverflow(Extended x) {
  try {
    return Real48::Store(x);
  } catch (const FloatOverflowError&) {
    return std::nullopt;
  }
}

// ---- what a walk presses ---------------------------------------------------

// The situations the walks must reach, so that a change to the generator
// cannot quietly stop exercising one of them.
enum class Situation {
  kElementDoesNotFit,
  kDigitDoesNotFit,
  kCountFull,
  kDigitWithoutFormula,
  kMolarMassRefused,
  kMolarMassShown,
  kConversionWithoutFormula,
  kTextTooLong,
  kAmountOverflows,
  kNotANumber,
  kInvalidValues,
  kConversionShown,
  kResultOverflows,
  // Must stay last, because it gives the size of Reached.
  kCount
};
// Indexed by the value of Situation, so a new situation needs its name at the same position here.
constexpr const char* kSituationNames[] = {"an element that does not fit",
                                           "a digit that does not fit",
                                           "a fourteenth digit",
                                           "a digit without a formula",
                                           "a refused molar mass",
                                           "a molar mass shown",
                                           "a conversion without formula",
                                           "a text too long",
                                           "an amount that overflows",
                                           "a text that is not a number",
                                           "invalid values",
                                           "a conversion shown",
                                           "a result that overflows"};
using Reached = std::array<bool, static_cast<std::size_t>(Situation::kCount)>;

// How often each kind of key is pressed; styles reach different limits.
struct Style {
  const char* name;
  // Relative weights, not percentages: the first two styles add up to 100, the third to 120.
  int element, digit, clear, result;
  std::size_t quietUntil;  // no clear or result key before the display is this long
};
// The last style presses only elements and digits until the display holds 250 characters, so that
// it can run into the limit of 255. Once a clear or result key has emptied the display, that quiet
// phase starts over.
constexpr Style kStyles[] = {
    {"short formulas", 40, 35, 3, 22, 0},
    {"long counts", 30, 60, 1, 9, 0},
    {"full display", 50, 50, 5, 15, 250},
};

// Texts typed into the input box: numbers that pass, fail or overflow,
// blanks, control characters, bytes beyond ASCII and pasted long texts.
const std::vector<std::string> kAnswerPool = [] {
  std::vector<std::string> pool = {
      // accepted, refused by a limit, or overflowing the amount or the result
      "1", "2", "1000", "0.002", " 5", "+.5", "1.", ".", "1.e2", "1E$10", "0.0011", "0.001", "0",
      "-5", "1E-39", "1E37", "9E37", "1.7E38", "1E38", "1E39", "1e4998", "0.0000000001",
      // not numbers: blanks, marks, control characters, bytes beyond ASCII
      "", "abc", "1,5", "5 ", "1E", "1E+", "\t5", "5\n", "\x01", "1\x7f", "5\xe9", "\xff\xfe",
      // longer than the amount holds
      "12345678901234", "1234567890.12345", "99999999999.9"};
  // Built from single characters because a string literal converted to std::string would end at
  // the zero byte.
  pool.push_back(std::string{'1', '\0', '2'});
  pool.push_back(std::string(255, '9'));
  pool.push_back(std::string(300, 'x'));
  return pool;
}();

// The backslash is escaped as well, as \x5c, so that a \xNN in a report always stands for one byte
// and never for typed text.
std::string Printable(std::string_view text) {
  std::string out;
  for (char c : text) {
    // Where char is signed, a byte such as 0xE9 would be negative and print as ffffffe9. The cast
    // keeps it at two hex digits.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '\\') {
      out += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      out += escaped;
    }
  }
  return out;
}

// A box the user saw, with the display and the state while it was open.
struct SeenBox {
  using Kind = PlatformEvent::Kind;
  Kind kind;
  std::string text;  // the message, or the input box's prompt
  std::string display;
  // A copy, so it outlives the platform's records, which TakeEvents drops before it returns.
  CalcState state;
};

// What one key did.
struct KeyEvents {
  std::vector<SeenBox> boxes;
  std::vector<std::string> askCaptions;
  std::vector<std::string> askDefaults;
  // Counted apart from the state, so that a refused key is caught even if it only rewrites the
  // same display text.
  std::size_t displayWrites = 0;
  bool unanswered = false;  // an input box opened with no answer queued
  // An answer left over means the model expected an input box that the calculator did not open.
  std::size_t answersLeft = 0;
};

// The events since the last call, and a fresh start for the next key.
KeyEvents TakeEvents(RecordingPlatform& platform) {
  KeyEvents events;
  for (std::size_t i = 0; i < platform.events().size(); ++i) {
    const PlatformEvent& event = platform.events()[i];
    if (event.kind == PlatformEvent::Kind::kDisplay) {
      ++events.displayWrites;
      continue;
    }
    // Snapshots run parallel to the events: the one at the same index shows the display and state
    // at the moment of that event.
    const Snapshot& seen = platform.snapshots()[i];
    // The recorded texts are UTF-8; the model compares the calculator's own.
    events.boxes.push_back({event.kind, *Utf8ToLatin1(event.text), seen.display, seen.state});
    if (event.kind == PlatformEvent::Kind::kAsk) {
      events.askCaptions.push_back(event.caption);
      events.askDefaults.push_back(event.defaultText);
    }
  }
  // Both values have to be read before the events and answers are forgotten below.
  events.unanswered = platform.unanswered();
  events.answersLeft = platform.answersLeft();
  platform.ForgetEvents();
  platform.ForgetAnswers();
  return events;
}

// Runs a calculator and the model side by side. For each key, PressRandomKey records the state,
// dispatches the key, collects what the platform saw and hands it to the check for that kind of
// key. That check predicts the outcome from model_ as it was before the key, then moves model_ on.
// CheckInvariants comes last, when model_ and the calculator should agree again.
class Walk {
 public:
  Walk(std::uint64_t seed, const Style& style, char mark, Reached& reached)
      : seed_(seed),
        style_(style),
        mark_(mark),
        reached_(reached),
        random_(seed),
        calculator_(platform_, mark) {
    platform_.Watch(calculator_);
  }

  // Presses keys until the walk ends or a check fails; the failure's report.
  std::optional<std::string> Run(int keys) {
    // The loop ends after the first key with a problem. All checks for that key still run, but no
    // later key is pressed, since a model that has drifted from the calculator would only report
    // follow-on errors.
    for (int i = 0; i < keys && problems_.empty(); ++i) {
      PressRandomKey();
    }
    if (problems_.empty()) {
      return std::nullopt;
    }
    std::string report = "seed " + std::to_string(seed_) + ", style \"" + style_.name +
                         "\", decimal mark '" + std::string(1, mark_) + "'\n";
    for (const std::string& problem : problems_) {
      report += "  " + problem + "\n";
    }
    report += "keys (a key script, bytes outside ASCII as \\xNN):\n" + script_;
    return report;
  }

 private:
  // Collects the message instead of failing the test at once, so that Run can put the seed and the
  // whole key script around it.
  void Check(bool holds, const std::string& what) {
    if (!holds) {
      problems_.push_back(what);
    }
  }
  void Reach(Situation situation) { reached_[static_cast<std::size_t>(situation)] = true; }

  // Draws the kind of key by weight first, then a key of that kind evenly. The number of element
  // keys in the table therefore does not change how often elements are pressed.
  const CalculatorKey& PickKey() {
    const std::span<const CalculatorKey> keys = CalculatorKeys();
    const bool quiet = model_.display.size() < style_.quietUntil;
    const int clear = quiet ? 0 : style_.clear;
    const int result = quiet ? 0 : style_.result;
    // With the "short formulas" weights 40, 35, 3 and 22 the roll is 0 to 99: 0-39 is an element,
    // 40-74 a digit, 75-77 clear and 78-99 a result key. While quiet the range shrinks to 0-74, so
    // the last two cannot come up.
    std::uniform_int_distribution<int> pick(0, style_.element + style_.digit + clear + result - 1);
    const int roll = pick(random_);
    constexpr KeyKind kResults[] = {KeyKind::kMolarMass, KeyKind::kMgToMmol, KeyKind::kMmolToMg};
    // Drawn for every key and overwritten when the roll picks another kind. Adding or dropping a
    // draw anywhere shifts the rest of the walk for the same seed.
    KeyKind kind = kResults[std::uniform_int_distribution<int>(0, 2)(random_)];
    if (roll < style_.element) {
      kind = KeyKind::kElement;
    } else if (roll < style_.element + style_.digit) {
      kind = KeyKind::kDigit;
    } else if (roll < style_.element + style_.digit + clear) {
      kind = KeyKind::kClear;
    }
    // The key table must hold at least one key of every kind, or the upper bound size() - 1 below
    // would wrap around.
    std::vector<const CalculatorKey*> candidates;
    for (const CalculatorKey& key : keys) {
      if (key.kind == kind) {
        candidates.push_back(&key);
      }
    }
    return *candidates[std::uniform_int_distribution<std::size_t>(0,
                                                                  candidates.size() - 1)(random_)];
  }

  // Cancel, a text from the pool, or a random short number-like text.
  std::optional<std::string> PickAnswer() {
    // Out of ten rolls, 0 cancels, 1 to 5 take a text from the pool and 6 to 9 build a random one.
    const int roll = std::uniform_int_distribution<int>(0, 9)(random_);
    if (roll == 0) {
      return std::nullopt;
    }
    if (roll <= 5) {
      return kAnswerPool[std::uniform_int_distribution<std::size_t>(
          0, kAnswerPool.size() - 1)(random_)];
    }
    // The digits are repeated four times, so 40 of the 47 characters are digits and many of the
    // texts are close to numbers. Lengths of 14 and 15 go past the 13 characters an amount can
    // hold.
    constexpr std::string_view kAlphabet = "0123456789012345678901234567890123456789.Ee-+ $";
    std::string text;
    const std::size_t length = std::uniform_int_distribution<std::size_t>(1, 15)(random_);
    for (std::size_t i = 0; i < length; ++i) {
      text +=
          kAlphabet[std::uniform_int_distribution<std::size_t>(0, kAlphabet.size() - 1)(random_)];
    }
    return text;
  }

  void PressRandomKey() {
    const CalculatorKey& key = PickKey();
    std::optional<std::string> answer;
    const bool asks = key.kind == KeyKind::kMgToMmol || key.kind == KeyKind::kMmolToMg;
    script_ += std::string(key.caption) + "\n";
    // Without a formula the conversion keys stop at a message and open no input box. An answer
    // queued then would be left over and fail the check on answersLeft.
    if (asks && !model_.display.empty()) {
      answer = PickAnswer();
      platform_.QueueAnswer(answer);
      script_ += answer ? "answer: " + Printable(*answer) + "\n" : "cancel\n";
    }
    // Has to be a copy taken before the dispatch, because every check compares it with the state
    // the key leaves behind.
    const CalcState before = calculator_.state();
    const std::string displayBefore(platform_.DisplayText());
    const std::optional<std::string> fault = DispatchKey(calculator_, key);
    const KeyEvents events = TakeEvents(platform_);

    Check(!events.unanswered, "an input box opened where the model expected none");
    Check(events.answersLeft == 0, "the model expected an input box that did not open");
    switch (key.kind) {
      case KeyKind::kElement:
        CheckElement(*key.element, before, displayBefore, fault, events);
        break;
      case KeyKind::kDigit:
        CheckDigit(key.digit, before, displayBefore, fault, events);
        break;
      case KeyKind::kClear:
        CheckClear(before, fault, events);
        break;
      case KeyKind::kMolarMass:
        CheckMolarMass(before, fault, events);
        break;
      case KeyKind::kMgToMmol:
        CheckConversion(kMgToMmol, answer, before, fault, events);
        break;
      case KeyKind::kMmolToMg:
        CheckConversion(kMmolToMg, answer, before, fault, events);
        break;
    }
    // Must follow the check for the key, which brings model_.display up to date. Before that, the
    // display comparison would fail for every key that changes the formula.
    CheckInvariants();
  }

  // What holds after every key, whatever it was.
  void CheckInvariants() {
    const CalcState& state = calculator_.state();
    const std::string display(platform_.DisplayText());
    bool onlyDigits = true;
    for (char c : state.CountText.view()) {
      onlyDigits = onlyDigits && c >= '0' && c <= '9';
    }
    Check(onlyDigits && state.CountText.size() <= kCountMax,
          "CountText holds only digits, at most 13");
    // AtomCount is stored separately from CountText, so a key that changes one without the other
    // is caught here.
    Check(state.AtomCount == CountOf(state.CountText.view()), "AtomCount is CountText's value");
    Check(IsZero(state.TermMass), "TermMass is 0 between keys");
    Check(display.size() <= kDisplayMax, "the display holds at most 255 characters");
    if (display.empty()) {
      Check(IsZero(state.FormulaMass) && IsZero(state.ElementMass),
            "FormulaMass and ElementMass are 0 when the display is empty");
    }
    Check(display == model_.display, "the display shows the formula keyed: \"" +
                                         Printable(display) + "\", expected \"" +
                                         Printable(model_.display) + "\"");
  }

  void CheckNoBoxes(const KeyEvents& events, const char* key) {
    Check(events.boxes.empty(), std::string("the ") + key + " key opens no box");
  }

  void CheckElement(const ElementKey& element, const CalcState& before,
                    const std::string& displayBefore, const std::optional<std::string>& fault,
                    const KeyEvents& events) {
    Check(!fault, "an element key raises no fault");
    CheckNoBoxes(events, "element");
    // At 254 characters a one-letter symbol still fits, giving 255, but a two-letter symbol would
    // give 256 and is refused whole.
    if (displayBefore.size() + element.symbol.size() > kDisplayMax) {
      // A symbol that would not show whole changes nothing at all.
      Reach(Situation::kElementDoesNotFit);
      Check(calculator_.state() == before, "an element key that does not fit changes no state");
      Check(events.displayWrites == 0, "an element key that does not fit writes no display");
      return;
    }
    // Has to come first: it uses the old pending mass and digits, which the next two lines
    // replace. On an empty formula it adds 0 x 1 and stays at 0.
    model_.committed = CommittedMass(model_);
    model_.pending = element.mass;
    model_.digits.clear();
    model_.display += element.symbol;
    Check(calculator_.state() == WithFormula(before, model_),
          "an element key commits the pending term and keeps its own mass pending");
  }

  void CheckDigit(char digit, const CalcState& before, const std::string& displayBefore,
                  const std::optional<std::string>& fault, const KeyEvents& events) {
    Check(!fault, "a digit key raises no fault");
    // This case comes before the limits because a digit has nothing to multiply until an element
    // has been keyed.
    if (displayBefore.empty()) {
      Reach(Situation::kDigitWithoutFormula);
      Check(events.boxes.size() == 1 && events.boxes[0].kind == SeenBox::Kind::kInfo &&
                events.boxes[0].text == kPickElementFirst,
            "a digit key on an empty display asks for an element first");
      Check(calculator_.state() == before, "a digit key on an empty display changes no state");
      return;
    }
    CheckNoBoxes(events, "digit");
    if (model_.digits.size() == kCountMax || displayBefore.size() + 1 > kDisplayMax) {
      // When the count and the display are full at the same moment, the walk is credited with the
      // full count only.
      Reach(model_.digits.size() == kCountMax ? Situation::kCountFull
                                              : Situation::kDigitDoesNotFit);
      Check(calculator_.state() == before,
            "a digit the count or the display cannot hold changes no state");
      Check(events.displayWrites == 0,
            "a digit the count or the display cannot hold writes no display");
      return;
    }
    // A zero is appended like any other digit, even as the first one.
    model_.digits += digit;
    model_.display += digit;
    Check(calculator_.state() == WithFormula(before, model_), "a digit key extends the count");
  }

  void CheckClear(const CalcState& before, const std::optional<std::string>& fault,
                  const KeyEvents& events) {
    Check(!fault, "the clear key raises no fault");
    CheckNoBoxes(events, "clear");
    // The model is reset before the comparison, so WithFormula now describes an empty formula laid
    // over the conversion fields from before the key.
    model_ = FormulaModel{};
    Check(calculator_.state() == WithFormula(before, model_),
          "the clear key empties the formula and leaves the conversion fields");
  }

  // A number shown while a box is open: "<number><unit>", the number at most
  // 13 characters, held in CountText, of the value's magnitude.
  void CheckShown(const SeenBox& box, std::string_view unit, const Real48& value) {
    const std::string& display = box.display;
    // The size must be strictly greater, so at least one character is left for the number. The
    // return below also keeps the subtraction of sizes from wrapping on a display shorter than its
    // unit.
    const bool hasUnit = display.size() > unit.size() && display.ends_with(unit);
    Check(hasUnit, "the shown result \"" + Printable(display) + "\" ends with its unit");
    if (!hasUnit) {
      return;
    }
    // From "18.02 g/mol" and the six characters of " g/mol" this leaves "18.02".
    std::string number = display.substr(0, display.size() - unit.size());
    Check(box.state.CountText == number, "CountText holds the result's text while it is shown");
    Check(number.size() <= kShownMax, "a shown number has at most 13 characters");
    std::string full = RealToText(value.Load(), mark_);
    // A longer text has to be shortened to fit. How that is done is not compared here, only that
    // the result reads back close to the value.
    if (full.size() <= kShownMax) {
      Check(number == full, "a number text of at most 13 characters is shown as it is");
    }
    // ValReal takes a point as decimal mark, so a walk with the comma has to swap it before
    // reading the number back.
    for (char& c : number) {
      if (c == mark_) {
        c = '.';
      }
    }
    const ValRealResult parsed = ValReal(number);
    // Position 0 means that the whole text was read as a number.
    Check(parsed.position == 0, "the shown number \"" + Printable(number) + "\" reads back");
    const double stored = ToDouble(value.Load());
    const double shown = ToDouble(parsed.value);
    // The allowance scales with the stored value: 100 may be off by 0.00002. For a stored 0 it is
    // 0, so exactly 0 must be shown.
    Check(std::fabs(shown - stored) <= std::fabs(stored) * kShownRelativeError,
          "the shown number \"" + Printable(number) + "\" keeps the magnitude of " +
              RealToText(value.Load(), '.'));
  }

  using Expected = std::vector<std::pair<SeenBox::Kind, std::string_view>>;
  // Compares kinds and texts in order, so a missing, extra or swapped box fails. The sizes are
  // compared first, which keeps the index inside both lists.
  void CheckBoxes(const KeyEvents& events, const Expected& expected, const char* what) {
    bool same = events.boxes.size() == expected.size();
    for (std::size_t i = 0; same && i < expected.size(); ++i) {
      same =
          events.boxes[i].kind == expected[i].first && events.boxes[i].text == expected[i].second;
    }
    std::string seen;
    for (const SeenBox& box : events.boxes) {
      seen += " [" + Printable(box.text) + "]";
    }
    Check(same, std::string(what) + ": the boxes shown were" + seen);
  }

  void CheckMolarMass(const CalcState& before, const std::optional<std::string>& fault,
                      const KeyEvents& events) {
    Check(!fault, "the molar-mass key raises no fault");
    // Only the committed part is held against the limit. One element of mass 1 with the count
    // 9999999 has a committed mass of 0, so it passes, and 9999999 is shown although it is above
    // the limit.
    if (!ExtendedLess(model_.committed.Load(), kMolarMassLimit)) {
      Reach(Situation::kMolarMassRefused);
      CheckBoxes(events, {{SeenBox::Kind::kError, kInvalidValues}}, "molar mass over the limit");
      Check(calculator_.state() == before, "a refused molar mass leaves the state as it was");
      return;
    }
    Reach(Situation::kMolarMassShown);
    // Computed before model_ is reset below. An empty formula is not a special case: it gives 0,
    // which is shown after the notice about the blank count.
    const Real48 molarMass = CommittedMass(model_);
    Expected expected;
    if (IsZero(CountOf(model_.digits))) {
      expected.push_back({SeenBox::Kind::kInfo, kBlankCountIsOne});
    }
    expected.push_back({SeenBox::Kind::kInfo, kNoteResult});
    CheckBoxes(events, expected, "molar mass");
    // With the wrong number of boxes the last one might not be the result, or there might be none.
    // CheckBoxes has already reported that.
    if (events.boxes.size() == expected.size()) {
      CheckShown(events.boxes.back(), " g/mol", molarMass);
    }
    model_ = FormulaModel{};
    Check(calculator_.state() == WithFormula(before, model_),
          "after a molar mass the formula is cleared");
  }

  // Follows the conversion through its possible ends in a fixed order: no formula, text too long,
  // amount overflow, not a number, invalid values, completed. The order matters because each later
  // stage has changed more of the state, and expectedState is built up in step with it.
  void CheckConversion(const ConversionKey& conversion, const std::optional<std::string>& answer,
                       const CalcState& before, const std::optional<std::string>& fault,
                       const KeyEvents& events) {
    if (model_.display.empty()) {
      Reach(Situation::kConversionWithoutFormula);
      Check(!fault, "a conversion without a formula raises no fault");
      CheckBoxes(events, {{SeenBox::Kind::kInfo, kEnterFormulaFirst}}, "conversion, no formula");
      Check(calculator_.state() == before, "a conversion without a formula changes nothing");
      return;
    }
    // The size test guards both index accesses, since TakeEvents adds a caption and a default
    // together.
    Check(events.askCaptions.size() == 1 && events.askCaptions[0] == "Pesolab-1.1" &&
              events.askDefaults[0].empty(),
          "the input box has the caption \"Pesolab-1.1\" and an empty default");
    // A cancelled input box is expected to behave exactly like an empty text.
    const std::string typed = answer.value_or("");
    Expected expected{{SeenBox::Kind::kAsk, conversion.prompt}};
    if (typed.size() > kAmountTextMax) {
      // A text the amount cannot hold whole is refused without a trace.
      Reach(Situation::kTextTooLong);
      expected.push_back({SeenBox::Kind::kError, kEnterNumbers});
      CheckBoxes(events, expected, "conversion, text too long");
      Check(!fault, "a text too long raises no fault");
      Check(calculator_.state() == before, "a text too long changes nothing");
      return;
    }
    const ValRealResult parsed = ValReal(typed);
    CalcState expectedState = before;
    // The text is kept as soon as it fits, so it stays in the state even when the amount then
    // overflows or is refused.
    expectedState.AmountText.Assign(typed);
    // The value is stored before the parse position is looked at, so an overflow takes precedence
    // over "not a number". 1E39 is well-formed, but lies beyond the Real48 range of about 1.7E38.
    const std::optional<Real48> amount = StoreOrOverflow(parsed.value);
    if (!amount) {
      Reach(Situation::kAmountOverflows);
      CheckBoxes(events, expected, "conversion, amount too large for a Real48");
      Check(fault == kFault, "an amount too large for a Real48 is an overflow fault");
      Check(calculator_.state() == expectedState,
            "an amount that overflows keeps the formula, ParseCode and Amount");
      return;
    }
    // Both fields are set even for a text that turns out not to be a number, so a refusal still
    // leaves its traces in them.
    expectedState.Amount = *amount;
    expectedState.ParseCode = parsed.position;
    if (parsed.position != 0) {
      Reach(Situation::kNotANumber);
      expected.push_back({SeenBox::Kind::kError, kEnterNumbers});
      CheckBoxes(events, expected, "conversion, not a number");
    } else if (ExtendedLessEqual(amount->Load(), kAmountFloor) ||
               !ExtendedLess(model_.committed.Load(), conversion.formulaMassLimit)) {
      // An amount at or below the floor and a committed mass at or above the limit lead to the
      // same message.
      Reach(Situation::kInvalidValues);
      expected.push_back({SeenBox::Kind::kError, kInvalidValues});
      CheckBoxes(events, expected, "conversion, invalid values");
    } else {
      CheckCompletedConversion(conversion, *amount, expectedState, expected, fault, events);
      return;
    }
    // Reached by the two refusals only, because a completed conversion has returned above. The
    // model stays as it is, and the user can try another amount.
    Check(!fault, "a refused conversion raises no fault");
    Check(calculator_.state() == expectedState, "a refused conversion keeps the formula");
  }

  void CheckCompletedConversion(const ConversionKey& conversion, const Real48& amount,
                                CalcState expectedState, Expected expected,
                                const std::optional<std::string>& fault, const KeyEvents& events) {
    // Includes the pending element, unlike the mass held against the limit. It is taken here
    // because model_ is reset further down.
    const Real48 molarMass = CommittedMass(model_);
    if (IsZero(CountOf(model_.digits))) {
      expected.push_back({SeenBox::Kind::kInfo, kBlankCountIsOne});
    }
    expected.push_back({SeenBox::Kind::kInfo, kNoteMolarMass});
    // With a molar mass of 18, 36 mg gives 36 / 18 = 2 mmol, and 2 mmol gives 2 x 18 = 36 mg. The
    // inputs are the rounded Real48 values, so that the result can match the calculator's to the
    // last bit.
    const std::optional<Real48> result =
        StoreOrOverflow(conversion.divides ? ExtendedDiv(amount.Load(), molarMass.Load())
                                           : ExtendedMul(amount.Load(), molarMass.Load()));
    // On overflow the molar mass has already been shown, but the result box does not follow and
    // ConversionResult keeps its earlier value.
    if (result) {
      expected.push_back({SeenBox::Kind::kInfo, conversion.noteResult});
      expectedState.ConversionResult = *result;
    }
    CheckBoxes(events, expected, "completed conversion");
    if (events.boxes.size() == expected.size()) {
      // The molar mass is the last box but one when a result follows, otherwise the last. With a
      // blank count and a result the boxes are prompt, notice, molar mass and result, so the index
      // is 4 - 2 = 2.
      const SeenBox& molarMassBox = events.boxes[expected.size() - (result ? 2 : 1)];
      Check(molarMassBox.state.FormulaMass == molarMass,
            "FormulaMass holds the molar mass while it is shown");
      CheckShown(molarMassBox, " g/mol", molarMass);
      if (result) {
        CheckShown(events.boxes.back(), conversion.unit, *result);
      }
    }
    Reach(result ? Situation::kConversionShown : Situation::kResultOverflows);
    if (result) {
      Check(!fault, "a completed conversion raises no fault");
    } else {
      Check(fault == kFault, "a result too large for a Real48 is an overflow fault");
    }
    // Completed or overflowed, the formula is cleared for the next one.
    model_ = FormulaModel{};
    Check(calculator_.state() == WithFormula(expectedState, model_),
          "after a conversion the formula is cleared");
  }

  std::uint64_t seed_;
  const Style& style_;
  char mark_;
  // Shared by all walks of the test, so the situations add up over the whole run.
  Reached& reached_;
  // The engine gives the same numbers everywhere, but the standard leaves the distributions'
  // algorithms open. Another standard library may turn the same seed into different keys, while
  // the printed key script still holds.
  std::mt19937_64 random_;
  // Declared before calculator_, which is constructed with a reference to it. Members are
  // initialised in the order they are declared.
  RecordingPlatform platform_;
  Calculator calculator_;
  FormulaModel model_;
  // Each key and its answer are added before the key is dispatched, so the script of a failed walk
  // ends with the key that failed.
  std::string script_;
  std::vector<std::string> problems_;
};

std::uint64_t BaseSeed() {
  // A fixed seed keeps every run alike; set one to explore further.
  if (const char* text = std::getenv("PESOLAB_MODEL_SEED")) {
    // Base 0 accepts decimal, 0x for hexadecimal and a leading 0 for octal. Text that is no number
    // gives the seed 0.
    return std::strtoull(text, nullptr, 0);
  }
  return 20261222;
}

TEST(CalculatorModel, RandomKeySequencesKeepEveryInvariant) {
  const std::uint64_t base = BaseSeed();
  constexpr char kMarks[] = {'.', ','};
  Reached reached{};
  for (int i = 0; i < kWalks; ++i) {
    // The report names this seed along with the style and mark, because those follow from the
    // walk's index. The same seed used as the base runs as walk 0, with the first style and the
    // point.
    const std::uint64_t seed = base + static_cast<std::uint64_t>(i);
    const Style& style = kStyles[static_cast<std::size_t>(i) % std::size(kStyles)];
    // The mark changes after every full round of styles: walk 1 is "long counts" with a point, and
    // walk 4 is the same style with a comma.
    Walk walk(seed, style, kMarks[(i / std::size(kStyles)) % 2], reached);
    if (const std::optional<std::string> failure = walk.Run(kKeysPerWalk)) {
      ADD_FAILURE() << *failure;
      return;  // one walk's report is enough to replay it
    }
  }
  // Only checked once all walks have passed, since a walk cut short by a failure could leave
  // situations unreached for that reason alone.
  for (std::size_t i = 0; i < reached.size(); ++i) {
    EXPECT_TRUE(reached[i]) << "no walk reached " << kSituationNames[i];
  }
}

}  // namespace
}  // namespace pesolab::reliability
