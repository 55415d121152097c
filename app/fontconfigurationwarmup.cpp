#include "app/fontconfigurationwarmup.h"

#include <dlfcn.h>

// The library is Qt's own on this platform (its platform plugins load it for
// their font database); it is opened here by name, not linked, so that the
// build needs no headers of it and a system without it starts as before.
// Reading the configuration twice at once is safe: the library keeps the
// first one finished and frees the other.
FontConfigurationWarmUp::FontConfigurationWarmUp()
    : reader([] {
        void *library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return;
        using Init = int (*)();
        if (auto init = reinterpret_cast<Init>(dlsym(library, "FcInit")))
            init();
        // Left open: Qt's font database goes on using the library.
    })
{
}

FontConfigurationWarmUp::~FontConfigurationWarmUp()
{
    reader.join();
}
