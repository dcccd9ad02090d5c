# Writes the site's service worker: TEMPLATE with the cached FILES (names in
# SITE_DIR) and a version made of their contents, to OUTPUT.
#   cmake -DSITE_DIR=... -DFILES=a;b -DTEMPLATE=... -DOUTPUT=... -P service_worker.cmake
set(digests "")
set(names "\"./\"")
foreach(f ${FILES})
  file(SHA256 ${SITE_DIR}/${f} d)
  string(APPEND digests "${f}=${d};")
  string(APPEND names ", \"${f}\"")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 QXL_SITE_VERSION)
set(QXL_SITE_FILES "${names}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
