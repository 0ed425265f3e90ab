// The system interfaces every part of the plug-in may reach, set while the
// library initialises and cleared when it is expunged.
#pragma once

#include "host/dos.h"
#include "host/exec.h"
#include "host/gui/classes.h"
#include "host/icon.h"

extern ExecServices* IExec;
extern DosServices* IDOS;
extern IntuitionServices* IIntuition;
extern Interface* IGraphics;
extern Interface* IUtility;
extern Interface* INewlib;
extern IconServices* IIcon;
extern Interface* ILayers;
extern Interface* IBitmap;
extern Interface* IBevel;
