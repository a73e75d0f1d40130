uniform sampler2D uImage;

in vec2 vUv;
in vec4 vTint;

out vec4 oColor;

void main() {
    oColor = texture(uImage, vUv) * vTint;
}
