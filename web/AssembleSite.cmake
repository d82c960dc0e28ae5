# Copies the page's files and the compiled module into SITE, and fills in the
# service worker's list of files and its cache version (a hash of everything it
# caches), so that a new build replaces the old cache instead of serving stale files.
# The page's download is what a phone pays for: our modules go bundled from main.js
# and minified, behind the compiled module's script, and the two go into the page
# itself; the worker is minified, the styles too.
file(MAKE_DIRECTORY ${SITE})

# Writes TEXT to PATH unless PATH already holds it (keeps the file's time otherwise).
function(write_if_different path text)
  if(EXISTS ${path})
    file(READ ${path} old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${path} "${text}")
endfunction()

# The worker's text without its comment lines and indentation, before its blanks
# are filled in.
function(stripped path out)
  file(READ ${path} text)
  set(text "\n${text}")
  string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" text "${text}")
  string(REGEX REPLACE "\n[ \t]+" "\n" text "${text}")
  string(REGEX REPLACE "\n\n+" "\n" text "${text}")
  string(REGEX REPLACE "^\n" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A script as the page gets it: minified by TERSER, our modules as modules (their
# top-level names mangled too), the compiled module's classic script as a script
# (its global names kept).
function(minified path module out)
  set(options --compress passes=2 --mangle)
  if(module)
    list(APPEND options --module)
  endif()
  execute_process(COMMAND ${TERSER} ${path} ${options} OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "terser could not minify ${path}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The page's modules, bundled from main.js into one by ESBUILD, then minified.
function(bundled path out)
  set(bundle ${SITE}/bundle.tmp.js)
  execute_process(COMMAND ${ESBUILD} ${path} --bundle --format=esm --log-level=warning --outfile=${bundle}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "esbuild could not bundle ${path}")
  endif()
  minified(${bundle} TRUE text)
  file(REMOVE ${bundle})
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Styles minified by ESBUILD too.
function(minified_styles path out)
  execute_process(COMMAND ${ESBUILD} ${path} --minify --log-level=warning OUTPUT_VARIABLE text
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "esbuild could not minify ${path}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The page's markup with its script inside: the page's own script goes in whole,
# so that the phone asks for it in no request of its own. On a slow line each
# request after the document costs a round trip on the one connection, and this one
# came after the module's, last of all, in front of the first paint.
function(write_page path script)
  file(READ ${path} text)
  # Nothing of ours in the page's markup needs the blanks between its tags.
  string(REGEX REPLACE ">[ \t\n]+<" "><" text "${text}")
  set(tag "<script src=\"main.js\" type=\"module\"></script>")
  string(FIND "${text}" "${tag}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${path} has no ${tag} to put the script in")
  endif()
  # The markup would end the script early at either.
  string(TOLOWER "${script}" lower)
  string(FIND "${lower}" "</script" closing)
  string(FIND "${lower}" "<!--" opening)
  if(NOT closing EQUAL -1 OR NOT opening EQUAL -1)
    message(FATAL_ERROR "the page's script holds </script or <!--: it cannot go inside the page")
  endif()
  string(REPLACE "${tag}" "<script type=\"module\">${script}</script>" text "${text}")
  write_if_different(${SITE}/index.html "${text}")
endfunction()

# The compiled module's script goes in front of main.js's bundle: its global
# `createEmberwaste` is then the bundle's own.
minified(${MODULE_JS} FALSE module_script)
# From a build before the script went into the page.
file(REMOVE ${SITE}/main.js)

# How the site is put together is a part of its version too.
file(SHA256 ${CMAKE_CURRENT_LIST_FILE} hashes)
set(files "")
foreach(path IN LISTS STATIC MODULE_JS MODULE_WASM)
  get_filename_component(name ${path} NAME)
  get_filename_component(kind ${path} EXT)
  file(SHA256 ${path} hash)
  string(APPEND hashes "${hash}")
  if(name STREQUAL "main.js")
    bundled(${path} text)
    # The magic comment asks the engine to compile every function of the script
    # at once: they all run at start.
    set(page_script "//# allFunctionsCalledOnLoad\n${module_script}\n${text}")
  elseif(kind STREQUAL ".js" AND NOT name STREQUAL "sw.js")
    # In main.js's bundle: not a file of the site of its own.
    file(REMOVE ${SITE}/${name})
  elseif(NOT name STREQUAL "sw.js")
    if(kind STREQUAL ".css")
      minified_styles(${path} text)
      write_if_different(${SITE}/${name} "${text}")
    elseif(kind STREQUAL ".html")
      set(page ${path})  # written once its script is bundled
    else()
      file(COPY_FILE ${path} ${SITE}/${name} ONLY_IF_DIFFERENT)
    endif()
    if(files)
      string(APPEND files ", ")
    endif()
    string(APPEND files "'${name}'")
  endif()
endforeach()
write_page(${page} "${page_script}")
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 12 version)
foreach(path IN LISTS STATIC)
  get_filename_component(name ${path} NAME)
  if(name STREQUAL "sw.js")
    stripped(${path} worker)
    string(REPLACE "@VERSION@" "${version}" worker "${worker}")
    string(REPLACE "@FILES@" "${files}" worker "${worker}")
    file(WRITE ${SITE}/sw.tmp.js "${worker}")
    minified(${SITE}/sw.tmp.js FALSE worker)
    file(REMOVE ${SITE}/sw.tmp.js)
    write_if_different(${SITE}/sw.js "${worker}")
  endif()
endforeach()
