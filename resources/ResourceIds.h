// The ids of the icon and of the string table. Macros, because the resource compiler reads them too.
#pragma once

#define IDI_PRODUCT 1

#define IDS_MODE_MUSIC 1000
#define IDS_MODE_MOVIE 1001
#define IDS_MODE_GAME 1002
#define IDS_MODE_VOICE 1003
#define IDS_MODE_CUSTOM 1004
#define IDS_ENHANCEMENT_DISABLED 1005
#define IDS_STEREO_ONLY 1006
#define IDS_INTERNAL_SPEAKERS_ONLY 1007
#define IDS_RESET_QUESTION 1008
