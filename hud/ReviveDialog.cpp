#include "hud/ReviveDialog.h"

ReviveDialog* ReviveDialog::create() { return eng::createAndInit<ReviveDialog>(); }

void ReviveDialog::bindData() {}
