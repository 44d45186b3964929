target_sources(velmora_app PRIVATE
    routes/binding.h
    routes/controller.h
    routes/navigator.cpp routes/navigator.h
    routes/navigator_qml.cpp routes/navigator_qml.h
    routes/page_keys.cpp routes/page_keys.h
    routes/popups.cpp routes/popups.h
    routes/registry.cpp routes/registry.h
    routes/registry_qml.cpp routes/registry_qml.h
    routes/route_entry.h
    routes/route_guard.h
    routes/route_result.h
)
