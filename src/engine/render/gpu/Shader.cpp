/*
 * Builds a program from two asset files on first use and sets its uniforms by name. `Use` links
 * when the handle is new, which also happens after a change of context, and then makes the program
 * current. The `Set` overloads look up locations through a cache that lasts until the next link.
 */
#include "engine/render/gpu/Shader.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"

#include <GLES3/gl3.h>

namespace QuorvexGames::Engine {

Shader::Shader(std::string name, std::vector<std::string> defines)
    : _name(std::move(name)), _defines(std::move(defines)) {}

void Shader::Use() {
    if (_program.Ensure()) {
        try {
            Link();
        } catch (...) {
            // Otherwise the next `Use` would find an existing handle and take up a program that
            // never linked. Released, it is compiled anew and reports the error again.
            _program.Release();
            throw;
        }
    }
    glUseProgram(_program.Id());
}

void Shader::Link() {
    // The version has to be the very first line of a shader, so the defines and the file follow
    // it.
    std::string preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
    for (const std::string& define : _defines)
        preamble += "#define " + define + "\n";

    GLint succeeded = 0;
    char message[1024] = "";
    for (const auto& [stage, extension] : {std::pair{GL_VERTEX_SHADER, "vert"}, {GL_FRAGMENT_SHADER, "frag"}}) {
        const std::string file = fmt::format("shaders/{}.{}", _name, extension);
        // Restarts the line count after the preamble, so the compiler's messages give the line
        // within the file.
        const std::string source = preamble + "#line 1\n" + Assets::Read(file);
        const char* text = source.c_str();
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glGetShaderiv(shader, GL_COMPILE_STATUS, &succeeded);
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        // Attached before the check, so that when compiling fails, releasing the program frees the
        // shader too.
        glAttachShader(_program.Id(), shader);
        glDeleteShader(shader); // It lives as long as the program does.
        if (!succeeded)
            Fail("{}: {}", file, message);
    }

    glLinkProgram(_program.Id());
    glGetProgramiv(_program.Id(), GL_LINK_STATUS, &succeeded);
    glGetProgramInfoLog(_program.Id(), sizeof message, nullptr, message);
    if (!succeeded)
        Fail("shaders/{}: {}", _name, message);
    // A new link may hand out different locations.
    _locations.clear();
}

// A short list searched in order. A missing uniform is remembered too, as -1, which the library
// ignores when setting.
int Shader::Location(std::string_view uniform) {
    for (const auto& [name, location] : _locations)
        if (name == uniform)
            return location;
    // A view need not end in a zero, which the library's call requires.
    const std::string name(uniform);
    return _locations.emplace_back(name, glGetUniformLocation(_program.Id(), name.c_str())).second;
}

// The value goes to whichever program is current, but the location comes from this one, so `Use`
// must come first, here and in the other overloads.
void Shader::Set(std::string_view uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, Vec2 value) {
    glUniform2f(Location(uniform), value.x, value.y);
}

void Shader::Set(std::string_view uniform, Vec3 value) {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void Shader::Set(std::string_view uniform, Vec4 value) {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

void Shader::Set(std::string_view uniform, Color value) {
    glUniform4f(Location(uniform), value.R, value.G, value.B, value.A);
}

void Shader::Set(std::string_view uniform, const Mat4& value) {
    // The matrix is 16 floats in a row, column by column, as the library expects, so it is not
    // transposed.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

} // namespace QuorvexGames::Engine
