#pragma once

#define IDD_TEST 100

#define IDC_EDIT 10
#define IDC_CHECK 11
#define IDC_RADIO_FIRST 12
#define IDC_RADIO_SECOND 13
#define IDC_RADIO_OTHER_GROUP 14
#define IDC_LIST 15
#define IDC_COMBO 16
#define IDC_SCROLL 17
#define IDC_SLIDER 18
#define IDC_ADDRESS 19
#define IDC_MISSING 99
