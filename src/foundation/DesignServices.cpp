#include "foundation/DesignServices.h"

TDesignServices& DesignServices()
{
    static TDesignServices services;
    return services;
}
