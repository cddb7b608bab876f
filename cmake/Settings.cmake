# What a publisher of the suite may want to change. Code reads these from "CORE/BuildSettings.h".
include_guard(GLOBAL)

set(YOX_CREDIT_1 "Concept: Drumlocke" CACHE STRING "First credit line of the system page")
set(YOX_CREDIT_2 "Code: Pannifold Audio" CACHE STRING "Second credit line of the system page")
set(YOX_CREDIT_3 "Graphics: Pannifold Audio" CACHE STRING "Third credit line of the system page")
set(YOX_CREDIT_4 "" CACHE STRING "Fourth credit line of the system page: the maker's web address")
set(YOX_BUNDLE_DISPLAY_NAME "YOX OKJ" CACHE STRING "The suite's name on the downloads page")
set(YOX_WEB_SERVER "" CACHE STRING "Host name of the downloads page; empty: no page is opened")
set(YOX_UPDATE_HOST "" CACHE STRING "Host name of the update service; empty: nothing is queried")
set(YOX_VENDOR_URL "" CACHE STRING "The maker's web address, as told to VST 3 hosts")
set(YOX_VENDOR_EMAIL "" CACHE STRING "The maker's e-mail address, as told to VST 3 hosts")
