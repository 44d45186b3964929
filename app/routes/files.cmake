target_sources(velmora_app PRIVATE
    routes/app_bindings.cpp routes/app_bindings.h
    routes/app_routes.cpp routes/app_routes.h
    routes/binding.h
    routes/controller.h
    routes/navigator.cpp routes/navigator.h
    routes/navigator_qml.cpp routes/navigator_qml.h
    routes/registry.cpp routes/registry.h
    routes/registry_qml.cpp routes/registry_qml.h
    routes/route_entry.h
    routes/route_guard.h
    routes/route_result.h
    routes/token_purchase_guard.h
)
qt_target_qml_sources(velmora_app QML_FILES routes/PlaceholderPage.qml)
