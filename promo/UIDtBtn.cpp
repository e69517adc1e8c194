#include "promo/UIDtBtn.h"

void UIDtBtn::PopDating(eng::Scene*) {}
