// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows headers, with the settings every source here shares: wide
// (UTF-16) calls, Windows 10 as the oldest system, no min/max macros.
#pragma once

#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif

#include <windows.h>
// windows.h first: the others build on its types.
#include <commctrl.h>
#include <uxtheme.h>
#include <vssym32.h>
