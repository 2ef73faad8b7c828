# Build defaults of the settings. Environment variables of the same names override them at run time.
set(TRESK_SERVICE_URL "http://127.0.0.1:8642/apps/" CACHE STRING "Base URL of the game service")
set(TRESK_SITE_URL "" CACHE STRING "The service's web site; empty: the root of the service's host")
set(TRESK_STORE_URL "" CACHE STRING "The app's store page; empty: the site's page 'store'")
set(TRESK_SALT "TreskTable" CACHE STRING "Ten characters that sign requests, shared with the service")
set(TRESK_ADVERT_UNIT "" CACHE STRING "Advert unit; empty: no adverts")
