#pragma once

#include "src/catalogue/Segments.h"

// How full a segment's garage is, and whether anyone is signed in. False for
// the garage queries while the settings store is not registered.
class MessageUtility {
public:
    static bool IsGarageEmpty(Segments aSegment);
    static bool HasOneConfiguredBike(Segments aSegment);
    // All 512 local slots of the segment's group are taken.
    static bool IsGarageFull(Segments aSegment);
    // May wait up to 5 s on the main thread while an expired token is renewed.
    static bool IsLoggedIn();
};
