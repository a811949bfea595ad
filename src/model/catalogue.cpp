#include "model/catalogue.h"

namespace gridvane {

void InitConst(Catalogue& catalogue, std::int16_t& currentField) {
  currentField = -1;
  // The tables are constants; loading makes them readable.
  catalogue.filled_ = true;
}

}  // namespace gridvane
