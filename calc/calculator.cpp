// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calculator.h"

#include "calc/limits.h"
#include "calc/messages.h"
#include "calc/shown_number.h"
#include "numbers/number_text.h"
#include "numbers/short_string.h"
#include "text/ascii.h"

namespace pesolab {
namespace {

// What the keys see of the display: its first 255 characters, in place.
std::string_view ReadDisplay(const Platform& platform) {
  return platform.DisplayText().substr(0, kShortStringMax);
}

// Whether appending tail keeps the whole text within the display.
bool FitsDisplay(std::string_view display, std::string_view tail) {
  return tail.size() <= kShortStringMax - display.size();
}

const Real48 kZeroReal48{};
const Real48 kOneReal48 = Real48::FromWords(0x0081, 0x0000, 0x0000);

bool IsZeroValue(const Real48& value) {
  return ExtendedEqual(value.Load(), kZero);
}

}  // namespace

Calculator::Calculator(Platform& platform, char decimalMark)
    : platform_(platform), decimalMark_(decimalMark) {}

void Calculator::CommitTerm() {
  if (IsZeroValue(state_.AtomCount)) {
    state_.AtomCount = kOneReal48;
  }
  state_.TermMass = Real48::Store(ExtendedMul(state_.ElementMass.Load(), state_.AtomCount.Load()));
  state_.FormulaMass =
      Real48::Store(ExtendedAdd(state_.TermMass.Load(), state_.FormulaMass.Load()));
}

void Calculator::EnterElement(const ElementKey& key) {
  const std::string_view display = ReadDisplay(platform_);
  // A symbol that would not show whole is refused outright, so the formula
  // computed is always the formula shown.
  // Kept on purpose (docs/ARCHITECTURE.md): a key past the 255-character display is refused.
  if (!FitsDisplay(display, key.symbol)) {
    return;
  }

  CommitTerm();
  state_.AtomCount = kZeroReal48;
  state_.TermMass = kZeroReal48;
  SetCountText({});
  // What it read is the whole display once the symbol fits.
  platform_.AppendDisplayText(key.symbol);
  state_.ElementMass = key.mass;
}

void Calculator::EnterDigit(char digit) {
  const std::string_view display = ReadDisplay(platform_);
  if (display.empty()) {
    platform_.ShowInfo(messages::kPickElementFirst);
    return;
  }
  const std::string_view digitText(&digit, 1);
  // A digit the count cannot hold, or the display cannot show, changes
  // nothing: the display never shows digits the count does not use.
  // Kept on purpose (docs/ARCHITECTURE.md): a 14th digit changes nothing.
  if (!state_.CountText.HasRoomFor(digitText) || !FitsDisplay(display, digitText)) {
    return;
  }

  state_.CountText.Append(digitText);
  platform_.AppendDisplayText(digitText);
  if (countValue_ && IsAsciiDigit(digit)) {
    // Below 10^13, so exact in the extended format: the same value that
    // reading the digits as a number gives, without reading them again.
    *countValue_ = *countValue_ * 10 + static_cast<std::uint64_t>(digit - '0');
    state_.AtomCount = Real48::Store(ExtendedFromInt64(static_cast<std::int64_t>(*countValue_)));
    return;
  }
  countValue_.reset();
  state_.AtomCount = Real48::Store(TextToReal(state_.CountText.view(), decimalMark_));
}

void Calculator::SetCountText(std::string_view text) {
  state_.CountText.Assign(text);
  if (text.empty()) {
    countValue_ = 0;
  } else {
    countValue_.reset();
  }
}

void Calculator::Clear() {
  platform_.SetDisplayText({});
  state_.AtomCount = kZeroReal48;
  state_.TermMass = kZeroReal48;
  SetCountText({});
  state_.FormulaMass = kZeroReal48;
  state_.ElementMass = kZeroReal48;
}

void Calculator::CommitFormula() {
  // Unlike the element keys, the result keys say that a blank count counts as 1.
  if (IsZeroValue(state_.AtomCount)) {
    platform_.ShowInfo(messages::kBlankCountIsOne);
    state_.AtomCount = kOneReal48;
  }
  CommitTerm();
  SetCountText(ShownText(state_.FormulaMass));
}

void Calculator::MolarMass() {
  if (!ExtendedLess(state_.FormulaMass.Load(), kFormulaMassLimit)) {
    platform_.ShowError(messages::kInvalidValues);
    return;
  }
  CommitFormula();
  state_.FormulaMass = kZeroReal48;
  state_.TermMass = kZeroReal48;
  state_.AtomCount = kZeroReal48;
  ShowWithUnit(messages::kGramsPerMole);
  platform_.ShowInfo(messages::kNoteMolarMassResult);
  platform_.SetDisplayText({});
  SetCountText({});
  state_.ElementMass = kZeroReal48;
}

Calculator::Conversion Calculator::MgToMmol() {
  return Conversion{messages::kAskMilligrams, kFormulaMassLimit, ExtendedDiv, messages::kMillimoles,
                    messages::kNoteAmountOfSubstance};
}

Calculator::Conversion Calculator::MmolToMg() {
  return Conversion{messages::kAskMillimoles, kMillimoleFormulaMassLimit, ExtendedMul,
                    messages::kMilligrams, messages::kNoteMilligrams};
}

void Calculator::ConvertMgToMmol() {
  Convert(MgToMmol());
}

void Calculator::ConvertMmolToMg() {
  Convert(MmolToMg());
}

std::optional<Real48> Calculator::ReadAmount(std::string_view typed) {
  // A longer text would be parsed from its first characters only, which is
  // another number than the one typed.
  // Kept on purpose (docs/ARCHITECTURE.md): an amount over 13 characters is refused.
  if (typed.size() > state_.AmountText.capacity()) {
    platform_.ShowError(messages::kEnterNumbers);
    return std::nullopt;
  }
  state_.AmountText.Assign(typed);
  const ValRealResult parsed = ValReal(state_.AmountText.view());
  state_.Amount = Real48::Store(parsed.value);
  state_.ParseCode = parsed.position;
  if (state_.ParseCode != 0) {
    platform_.ShowError(messages::kEnterNumbers);
    return std::nullopt;
  }
  return state_.Amount;
}

void Calculator::Convert(const Conversion& conversion) {
  if (platform_.DisplayText().empty()) {
    platform_.ShowInfo(messages::kEnterFormulaFirst);
    return;
  }
  const std::string typed = platform_.AskText(messages::kAskCaption, conversion.prompt, {});
  if (ReadAmount(typed)) {
    ConvertAmount(conversion);
  }
}

void Calculator::ConvertAmount(const Conversion& conversion) {
  if (ExtendedLessEqual(state_.Amount.Load(), kAmountFloor) ||
      !ExtendedLess(state_.FormulaMass.Load(), conversion.formulaMassLimit)) {
    platform_.ShowError(messages::kInvalidValues);
    return;
  }
  CommitFormula();
  state_.TermMass = kZeroReal48;
  state_.AtomCount = kZeroReal48;
  ShowWithUnit(messages::kGramsPerMole);
  platform_.ShowInfo(messages::kNoteMolarMass);

  try {
    state_.ConversionResult =
        Real48::Store(conversion.combine(state_.Amount.Load(), state_.FormulaMass.Load()));
  } catch (const FloatOverflowError&) {
    // The molar mass has been shown: leave no result text behind for the
    // next keys to take as a formula.
    // Kept on purpose (docs/ARCHITECTURE.md): the display is cleared before this fault.
    ClearFormulaAfterResult();
    throw;
  }
  SetCountText(ShownText(state_.ConversionResult));
  ShowWithUnit(conversion.unit);
  platform_.ShowInfo(conversion.noteResult);
  ClearFormulaAfterResult();
}

void Calculator::ShowWithUnit(std::string_view unit) {
  platform_.SetDisplayText(Concat(state_.CountText.view(), unit).view());
}

void Calculator::ClearFormulaAfterResult() {
  state_.FormulaMass = kZeroReal48;
  SetCountText({});
  state_.ElementMass = kZeroReal48;
  platform_.SetDisplayText({});
}

std::string Calculator::ShownText(const Real48& value) const {
  return ShownValueText(value, decimalMark_);
}

}  // namespace pesolab
