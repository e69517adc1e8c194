#include "promo/UIPrivcy.h"

void UIPrivcy::PopPriv(eng::Scene*, int) {}
