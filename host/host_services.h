// "corvane.library": the host operations the plug-in calls, in groups of
// one concern each. Paths are AmigaDOS paths, texts Latin-1.
#pragma once

#include "host/exec.h"
#include "host/services/build_services.h"
#include "host/services/dictionary_services.h"
#include "host/services/document_services.h"
#include "host/services/file_services.h"
#include "host/services/help_services.h"
#include "host/services/list_services.h"
#include "host/services/makefile_services.h"
#include "host/services/menu_services.h"
#include "host/services/output_services.h"
#include "host/services/program_services.h"
#include "host/services/project_services.h"
#include "host/services/quicklink_services.h"
#include "host/services/requester_services.h"
#include "host/services/text_services.h"
#include "host/services/window_services.h"

class HostServices : public Interface,
                     public BuildServices,
                     public MakefileServices,
                     public ProjectServices,
                     public WindowServices,
                     public RequesterServices,
                     public FileServices,
                     public ListServices,
                     public OutputServices,
                     public DictionaryServices,
                     public DocumentServices,
                     public QuickLinkServices,
                     public HelpServices,
                     public TextServices,
                     public MenuServices,
                     public ProgramServices {};
