# Include roots: every source includes by its path from src/ ("core/…", "features/…"), yet each
# library may see only its own layer and the layers below it. A root is a folder of the build tree
# that holds one link, to one folder of the sources, under that folder's own path: the root of
# data holds data → src/data and nothing else. A library is given the roots of the layers it may
# use, so an include of a layer above it names a file that is not there, and the source does not
# compile.
#
# zelvo_include_root(<variable> <folder> <path>) sets <variable> to the root that shows <folder>,
# an absolute path, as <path> (e.g. src/features/player/engine as features/player/engine).
function(zelvo_include_root variable folder path)
  string(REPLACE "/" "_" name "${path}")
  set(root "${PROJECT_BINARY_DIR}/include_roots/${name}")
  set(link "${root}/${path}")
  if(NOT IS_SYMLINK "${link}")
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${folder}" "${link}" SYMBOLIC)
  endif()
  set(${variable} "${root}" PARENT_SCOPE)
endfunction()

# zelvo_source_roots(<target> <file>... ROOTS <root>...) gives the named sources of <target>, and
# them alone, the roots. Sources of one library that stand in different layers (the interface's
# shared, features and app) each see their own layer's roots.
function(zelvo_source_roots target)
  cmake_parse_arguments(PARSE_ARGV 1 source "" "" "ROOTS")
  set_property(SOURCE ${source_UNPARSED_ARGUMENTS} TARGET_DIRECTORY ${target}
    APPEND PROPERTY INCLUDE_DIRECTORIES ${source_ROOTS})
endfunction()
