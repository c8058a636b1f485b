# Writes the site's service worker (cmake -P): the list of files to cache and
# a version that changes whenever any of them does.
#   -DSITE=<site folder> -DTEMPLATE=<service-worker.js.in> -DFILES=<a;b;c>
set(digests "")
foreach(file ${FILES})
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND digests "${file}:${digest}\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 STARHOP_SITE_VERSION)
set(STARHOP_SITE_FILES "'./'")
foreach(file ${FILES})
  string(APPEND STARHOP_SITE_FILES ", './${file}'")
endforeach()
configure_file("${TEMPLATE}" "${SITE}/service-worker.js" @ONLY)
