# Writes the site's service worker: TEMPLATE with the cached FILES (names in
# SITE_DIR), each with the SHA-256 of its content, and a version made of
# them all, to OUTPUT.  "./" is the page itself, index.html.
#   cmake -DSITE_DIR=... -DFILES=a;b -DTEMPLATE=... -DOUTPUT=... -P service_worker.cmake
set(digests "")
file(SHA256 ${SITE_DIR}/index.html d)
set(entries "[\"./\", \"${d}\"]")
foreach(f ${FILES})
  file(SHA256 ${SITE_DIR}/${f} d)
  string(APPEND digests "${f}=${d};")
  string(APPEND entries ", [\"${f}\", \"${d}\"]")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 QXL_SITE_VERSION)
set(QXL_SITE_FILES "${entries}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
