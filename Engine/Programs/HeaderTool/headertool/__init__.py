"""The reflection generator: reads one module's reflection markers and writes the code that registers its types.

  cli                the command line the build runs; reads the headers, writes the files that changed
  lexer              header text with comments and preprocessor lines blanked; positions, brackets, splitting
  parser             markers into the model; errors name the header and line
  model              the reflected types and their members
  specifiers         the marker specifiers known and the engine flags each gives
  cpptypes           C++ type text as generated code writes it
  instancing         which properties refer to classes instanced by default
  names              names of the generated symbols both file kinds use
  codewriter         line and indent helper the emitters write through
  generated_header   emits <Header>.generated.h
  registration       emits <Module>.gen.<N>.cpp
"""
