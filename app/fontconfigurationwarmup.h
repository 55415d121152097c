#ifndef FONTCONFIGURATIONWARMUP_H
#define FONTCONFIGURATIONWARMUP_H

#include <thread>

// Reads the system's font configuration on a thread of its own while the
// application object and the main window are made, so that the first text the
// window lays out finds it read instead of reading it then. Made before the
// application object; the thread is joined by the destructor. Where the font
// configuration library is not found it does nothing: Qt reads its fonts
// itself as always.
class FontConfigurationWarmUp
{
public:
    FontConfigurationWarmUp();
    ~FontConfigurationWarmUp();
    FontConfigurationWarmUp(const FontConfigurationWarmUp &) = delete;
    FontConfigurationWarmUp &operator=(const FontConfigurationWarmUp &) = delete;

private:
    std::thread reader;
};

#endif
