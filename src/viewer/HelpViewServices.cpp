/*
 * Defines the service table, whose entries all start out empty.
 */
#include "viewer/HelpViewServices.h"

THelpViewServices HelpViewServices;
