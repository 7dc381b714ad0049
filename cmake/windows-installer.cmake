# The Windows installer, kordalen-setup.exe beside the build's kordalen.exe,
# made by NSIS from packaging/windows/kordalen.nsi:
#
#   kordalen_add_windows_installer(<program target>)
#
# adds the target `installer`, part of the default build so that the tests
# of the installer find it. It needs kordalen_add_windows_resources first,
# for the icon.

find_program(KORDALEN_MAKENSIS makensis REQUIRED)

function(kordalen_add_windows_installer target)
  set(setup ${PROJECT_BINARY_DIR}/kordalen-setup.exe)
  set(nsi ${PROJECT_SOURCE_DIR}/packaging/windows/kordalen.nsi)
  kordalen_windows_file_version(file_version ".")
  add_custom_command(
    OUTPUT ${setup}
    COMMAND ${KORDALEN_MAKENSIS} -V2 -INPUTCHARSET UTF8
            -DVERSION=${PROJECT_VERSION} -DFILE_VERSION=${file_version}
            -DEXE=$<TARGET_FILE:${target}> -DICON=${KORDALEN_WINDOWS_ICO}
            -DOUTFILE=${setup} ${nsi}
    DEPENDS ${target} ${nsi} ${KORDALEN_WINDOWS_ICO}
    COMMENT "Making the installer kordalen-setup.exe"
    VERBATIM)
  add_custom_target(installer ALL DEPENDS ${setup})
endfunction()
