// SPDX-License-Identifier: GPL-3.0-or-later
// The distributor's texts, compiled into the program as a resource named
// after their file under data/.
#pragma once

#include "frontend/distributor_texts.h"

namespace pesolab {

inline constexpr char kDistributorTextsFile[] = "pesolab-texts.txt";

// Empty texts when the resource is missing: the labels stay blank.
DistributorTexts DistributorTextsFromResource();

}  // namespace pesolab
