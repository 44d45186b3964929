# The compiled-in release and addresses, written only when one of them changes. Each value goes
# into a string literal: its backslashes, quotes and line breaks are escaped, so a value stays
# text whatever it holds.
foreach(setting VELMORA_API_BASE_URL VELMORA_WEB_URL VELMORA_CHAT_URL VELMORA_SUPPORT_PHONE)
    string(REPLACE "\\" "\\\\" literal "${${setting}}")
    string(REPLACE "\"" "\\\"" literal "${literal}")
    string(REPLACE "\n" "\\n" literal "${literal}")
    set(${setting}_LITERAL "${literal}")
endforeach()
configure_file(utils/app_info.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/utils/app_info.cpp @ONLY)
target_sources(velmora_app PRIVATE
    ${CMAKE_CURRENT_BINARY_DIR}/utils/app_info.cpp utils/app_info.h
    utils/date_text.cpp utils/date_text.h
    utils/detached_task.cpp utils/detached_task.h
    utils/first_frame.cpp utils/first_frame.h
    utils/hash_string.cpp utils/hash_string.h
    utils/image_utils.cpp utils/image_utils.h
    utils/keyed_chain.h
    utils/launch_url.cpp utils/launch_url.h
    utils/money_text.cpp utils/money_text.h
    utils/notices.cpp utils/notices.h
    utils/notifier.cpp utils/notifier.h
    utils/pesan_bantuan.cpp utils/pesan_bantuan.h
    utils/set_if_changed.h
    utils/signal_awaiter.h
    utils/skala_durasi.cpp utils/skala_durasi.h
    utils/token_text.cpp utils/token_text.h
    utils/utils_qml.cpp utils/utils_qml.h
    utils/while_alive.h
    utils/worker.h
)
