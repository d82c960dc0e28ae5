# Copies the page's files and the compiled module into SITE, and fills in the
# service worker's list of files and its cache version (a hash of everything it
# caches), so that a new build replaces the old cache instead of serving stale files.
# The page's download is what a phone pays for: our modules go bundled into main.js
# and minified, the worker and the compiled module's script minified, the styles
# minified.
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

# The compiled module's script goes in front of main.js's bundle: one download
# fewer, and its global `createEmberwaste` is then the bundle's own.
minified(${MODULE_JS} FALSE module_script)

set(hashes "")
set(files "")
foreach(path IN LISTS STATIC MODULE_JS MODULE_WASM)
  get_filename_component(name ${path} NAME)
  get_filename_component(kind ${path} EXT)
  file(SHA256 ${path} hash)
  string(APPEND hashes "${hash}")
  if(kind STREQUAL ".js" AND NOT name STREQUAL "main.js" AND NOT name STREQUAL "sw.js")
    # In main.js's bundle: not a file of the site of its own.
    file(REMOVE ${SITE}/${name})
  elseif(NOT name STREQUAL "sw.js")
    if(name STREQUAL "main.js")
      bundled(${path} text)
      # The magic comment asks the engine to compile every function of the file
      # at once, off the page's thread while it downloads: they all run at start.
      write_if_different(${SITE}/${name} "//# allFunctionsCalledOnLoad\n${module_script}\n${text}")
    elseif(kind STREQUAL ".css")
      minified_styles(${path} text)
      write_if_different(${SITE}/${name} "${text}")
    elseif(kind STREQUAL ".html")
      # Nothing of ours in the page's markup needs the blanks between its tags.
      file(READ ${path} text)
      string(REGEX REPLACE ">[ \t\n]+<" "><" text "${text}")
      write_if_different(${SITE}/${name} "${text}")
    else()
      file(COPY_FILE ${path} ${SITE}/${name} ONLY_IF_DIFFERENT)
    endif()
    if(files)
      string(APPEND files ", ")
    endif()
    string(APPEND files "'${name}'")
  endif()
endforeach()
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
