#include "platform/html/HtmlBridge.h"
