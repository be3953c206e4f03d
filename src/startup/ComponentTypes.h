#pragma once

// The one registration of every component type of the shared core, which
// every application can meet in a template or scene: the content loader's,
// the renderer's, the UI's and the views', the shared widgets', the
// utilities', the effects' and scene scripts' and the developer tools'. The
// consumer app's subsystems list theirs from their own runtime layers
// (src/app/ConsumerRuntime), the review tool its own on top. Every library
// may be static, so each module lists its types in one explicit function;
// nothing relies on static initialisers the linker could drop. Safe to call
// again.
class ComponentTypes {
public:
    static void RegisterAll();
};
