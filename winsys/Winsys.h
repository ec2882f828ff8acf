// Everything of the window system in one include.
#pragma once

#include "winsys/controls/CheckBox.h"
#include "winsys/controls/CommandButton.h"
#include "winsys/controls/Label.h"
#include "winsys/controls/ListBox.h"
#include "winsys/controls/TextBox.h"
#include "winsys/core/Application.h"
#include "winsys/core/Errors.h"
#include "winsys/core/Form.h"
#include "winsys/core/Menu.h"
#include "winsys/core/MsgBox.h"
#include "winsys/core/ScreenSettings.h"
#include "winsys/core/Timer.h"
