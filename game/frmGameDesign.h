#pragma once
// The game window's controls as one design table, in creation order. The window builds it with
// buildControls() and attaches its handlers afterwards.

#include "app/DesignTable.h"

const QList<ControlSpec>& frmGameDesign();
