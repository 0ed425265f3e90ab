// The system interfaces every part of the plug-in may reach, set while the
// library initialises and cleared when it is expunged.
#pragma once

#include "host/dos.h"
#include "host/exec.h"

extern ExecServices* IExec;
extern DosServices* IDOS;
extern Interface* IIntuition;
extern Interface* IGraphics;
extern Interface* IUtility;
extern Interface* INewlib;
extern Interface* IIcon;
extern Interface* ILayers;
extern Interface* IBitmap;
extern Interface* IBevel;
