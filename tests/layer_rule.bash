# The layer rule, sourced by the checks of it: which folder of the program may
# include which.  model/ and toolkit/ use nothing of the others, export/ uses
# model/, editor/ uses model/, toolkit/ and export/, and tool/ any of them.

# allowed FROM_FOLDER TO_FOLDER: succeeds when FROM_FOLDER may include
# TO_FOLDER's headers.
allowed() {
    case "$1:$2" in
    model:model | toolkit:toolkit) return 0 ;;
    export:export | export:model) return 0 ;;
    editor:editor | editor:model | editor:toolkit | editor:export) return 0 ;;
    tool:tool | tool:model | tool:toolkit | tool:export | tool:editor) return 0 ;;
    esac
    return 1
}
