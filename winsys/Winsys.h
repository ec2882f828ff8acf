// Everything of the window system in one include.
#pragma once

#include "winsys/Application.h"
#include "winsys/CheckBox.h"
#include "winsys/CommandButton.h"
#include "winsys/Errors.h"
#include "winsys/Form.h"
#include "winsys/Label.h"
#include "winsys/ListBox.h"
#include "winsys/Menu.h"
#include "winsys/MsgBox.h"
#include "winsys/ScreenSettings.h"
#include "winsys/TextBox.h"
#include "winsys/Timer.h"
