#include "hud/OverDialog.h"

OverDialog* OverDialog::create() { return eng::createAndInit<OverDialog>(); }

void OverDialog::setResultData(int, int, int, int, int, bool, int) {}
