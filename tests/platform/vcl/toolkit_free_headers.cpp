// Compiled without any toolkit's include path (see CMakeLists.txt): every
// header here must stand on the platform's own types.

#include "export/export_names.h"
#include "library/catalogue.h"
#include "library/document_store.h"
#include "platform/vcl/testing/form_driver.h"
#include "platform/vcl/vcl.h"
#include "platform/vcl/widgetset/widgetset.h"
#include "shell/about.h"
#include "shell/form1.h"
