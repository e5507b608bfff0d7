// What every front end says of a formula that cannot be keyed.
#pragma once

#include <string>
#include <string_view>

#include "formula/formula_expansion.h"

namespace pesolab {

// The message for a formula error (UTF-8, without the program's name):
// "fórmula inválida na posição 3: grupo vazio".
std::string BadFormulaMessage(std::string_view formula, const FormulaError& error);

}  // namespace pesolab
