// The decimal separator of the user's regional settings.
#pragma once

namespace pesolab {

// Read from the system once per call (callers read it once at start-up).
// "." when there is no setting or when it is not a single Latin-1 character.
char SystemDecimalMark();

}  // namespace pesolab
