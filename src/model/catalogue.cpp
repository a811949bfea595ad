#include "model/catalogue.h"

namespace gridvane {

void InitConst(Catalogue& c, std::int16_t& currentField) {
  currentField = -1;
  for (int i = 0; i < kFieldCount; ++i) c.fieldLabel_[i] = std::string(kFieldRows[i].label);
  for (int i = 0; i < kFieldCount; ++i) c.fieldMax_[i] = kFieldRows[i].max;
  for (int i = 0; i < kFieldCount; ++i) c.fieldMin_[i] = kFieldRows[i].min;
  for (int i = 0; i < kFieldCount; ++i) c.fieldStep_[i] = kFieldRows[i].step;
  for (int i = 0; i < kFieldCount; ++i) c.fieldLimit_[i] = kFieldRows[i].limit;
  for (int k = 1; k <= kTrackCount; ++k) c.trackName_[k] = std::string(kTrackRows[k - 1].name);
  for (int k = 1; k <= kTrackCount; ++k) c.trackKey_[k] = std::string(kTrackRows[k - 1].key);
  for (int k = 1; k <= kTrackCount; ++k) c.trackSpoiler_[k] = kTrackRows[k - 1].spoiler;
  for (int k = 1; k <= kTrackCount; ++k) c.trackStagger_[k] = kTrackRows[k - 1].stagger;
}

}  // namespace gridvane
