// TrackingConsentResult.h: the answer of a tracking-consent prompt. This platform has no prompt,
// so the record is empty.
#pragma once

namespace nibblewick {

struct TrackingConsentResult {};

}  // namespace nibblewick
