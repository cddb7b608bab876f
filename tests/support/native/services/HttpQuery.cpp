// The update query on the same client library, which needs nothing of Windows.

#include <httplib.h>

#include "services/HttplibQuery.h"
