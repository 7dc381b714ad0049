#pragma once
// Everything the program's forms are built from, in one include.

#include "platform/core/ansi_string.h"
#include "platform/core/exception.h"
#include "platform/vcl/application.h"
#include "platform/vcl/ext_ctrls.h"
#include "platform/sys/files.h"
#include "platform/vcl/form.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/image_list.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/page_control.h"
#include "platform/sys/resources.h"
#include "platform/vcl/rich_edit.h"
#include "platform/vcl/std_ctrls.h"
#include "platform/vcl/tool_bar.h"
#include "platform/vcl/tree_view.h"
