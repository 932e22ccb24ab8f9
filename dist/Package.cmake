# The Debian package: `cpack -G DEB` in a Release build (tools/package.sh). Its dependencies are
# computed by dpkg-shlibdeps from the installed executables, not written here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME datecalc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "datecalc maintainers <datecalc@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "date calculator with the Chinese lunar calendar (日期计算器)")
set(CPACK_PACKAGE_DESCRIPTION
  "日期计算器 is a desktop date calculator for Chinese-speaking users: days, hours,
minutes and seconds between dates, adding and subtracting them, weekdays,
ages and star signs, Gregorian and lunar dates both ways, the 24 solar terms,
traditional festivals and the sexagenary cycle. Pick a calculation, type one
or two parameters (many dates at once, one per line) and press the button.
.
The package holds the Qt window (datecalc) and the same calculations for
scripts and batches (datecalc-cli), with manual pages and shell completion.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.com/datecalc/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Chinese serif font the window falls back on, and Qt's own Chinese texts for its dialogs and
# date pickers (without them those read in English).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")
include(CPack)
