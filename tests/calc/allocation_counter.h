// SPDX-License-Identifier: GPL-3.0-or-later
// Every operator new of the program that links allocation_counter.cpp, counted.
#pragma once

namespace pesolab {

// How many allocations operator new has made so far.
long AllocationCount();

}  // namespace pesolab
