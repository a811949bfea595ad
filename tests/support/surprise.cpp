#include "support/surprise.h"

namespace gridvane::testing {
namespace {

SurpriseHandler handler = nullptr;

}  // namespace

void SetSurpriseHandler(SurpriseHandler newHandler) { handler = newHandler; }

void Surprise(const std::string& what) {
  if (handler != nullptr) handler(what);
}

}  // namespace gridvane::testing
