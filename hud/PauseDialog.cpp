#include "hud/PauseDialog.h"

PauseDialog* PauseDialog::create() { return eng::createAndInit<PauseDialog>(); }
